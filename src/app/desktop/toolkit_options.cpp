#include "app/desktop/toolkit_options.h"

#include <array>
#include <string_view>

namespace lumera {
namespace {

struct ToolkitOption {
    std::string_view name; // without its leading dash
    bool takesValue;
};

// What Qt 6's QGuiApplication, QApplication and their X11 and Wayland
// window-system plugins read from the command line. Qt reads "--name" as
// "-name" too.
constexpr std::array kToolkitOptions{
    ToolkitOption{"platform", true},      ToolkitOption{"platformpluginpath", true},
    ToolkitOption{"platformtheme", true}, ToolkitOption{"plugin", true},
    ToolkitOption{"qwindowgeometry", true}, ToolkitOption{"geometry", true},
    ToolkitOption{"qwindowtitle", true},  ToolkitOption{"title", true},
    ToolkitOption{"qwindowicon", true},   ToolkitOption{"icon", true},
    ToolkitOption{"session", true},       ToolkitOption{"display", true},
    ToolkitOption{"name", true},          ToolkitOption{"visual", true},
    ToolkitOption{"style", true},         ToolkitOption{"stylesheet", true},
    ToolkitOption{"reverse", false},      ToolkitOption{"widgetcount", false},
    ToolkitOption{"nograb", false},       ToolkitOption{"dograb", false},
    ToolkitOption{"sync", false},         ToolkitOption{"testability", false},
};

// Qt also takes these in the form -name=value.
constexpr std::array<std::string_view, 3> kJoinedValueOptions{"style", "stylesheet", "qmljsdebugger"};

// The option's name without one or two leading dashes; empty if the
// argument is no option of that form.
QString optionName(const QString& argument)
{
    if (argument.startsWith(QLatin1String("--")) && argument.size() > 2) return argument.mid(2);
    if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1 && argument != QLatin1String("--"))
        return argument.mid(1);
    return {};
}

const ToolkitOption* toolkitOption(const QString& name)
{
    for (const ToolkitOption& option : kToolkitOptions)
        if (name == QLatin1String(option.name.data(), static_cast<qsizetype>(option.name.size()))) return &option;
    return nullptr;
}

bool isJoinedValueOption(const QString& name)
{
    for (std::string_view option : kJoinedValueOptions)
        if (name.startsWith(QLatin1String(option.data(), static_cast<qsizetype>(option.size())) + QLatin1Char('=')))
            return true;
    return false;
}

} // namespace

ToolkitOptionsRemoved withoutToolkitOptions(const QStringList& arguments)
{
    ToolkitOptionsRemoved result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const QString name = i == 0 ? QString() : optionName(argument);
        if (argument == QLatin1String("--")) {
            // The end of the options: the rest is the game's to refuse.
            result.arguments += arguments.mid(i);
            break;
        }
        if (isJoinedValueOption(name)) continue;
        const ToolkitOption* option = toolkitOption(name);
        if (option == nullptr) {
            result.arguments << argument;
            continue;
        }
        if (option->takesValue) {
            if (i + 1 == arguments.size()) {
                result.refusal = QStringLiteral("Missing value after '%1'.").arg(argument);
                return result;
            }
            ++i;
        }
    }
    return result;
}

} // namespace lumera
