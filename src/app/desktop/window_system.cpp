/*
 * Decides, before the application object exists, whether Qt should be steered to X11 and sets
 * QT_QPA_PLATFORM if so. preferredWindowSystem reads the environment only through the reader it is
 * given, so it can be fed any set of variables; choosePreferredWindowSystem feeds it getenv and
 * writes its answer back with setenv. An empty answer leaves QT_QPA_PLATFORM untouched.
 */
#include "app/desktop/window_system.h"

#include <cstdlib>

namespace lumera {
namespace {

// As Qt itself finds it: anywhere on the command line, whatever stands
// before it, and as "--platform" too.
bool namesAWindowSystem(const QStringList& arguments)
{
    for (const QString& argument : arguments)
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")) return true;
    return false;
}

bool onWayland(const EnvironmentReader& environment)
{
    return environment("XDG_SESSION_TYPE") == QLatin1String("wayland") || !environment("WAYLAND_DISPLAY").isEmpty();
}

// XDG_CURRENT_DESKTOP is a list, "ubuntu:GNOME" or "GNOME-Classic:GNOME" say.
bool onGnome(const EnvironmentReader& environment)
{
    const QStringList desktops = environment("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
    return desktops.contains(QLatin1String("GNOME"), Qt::CaseInsensitive);
}

} // namespace

QString preferredWindowSystem(const QStringList& arguments, const EnvironmentReader& environment)
{
    if (namesAWindowSystem(arguments) || !environment("QT_QPA_PLATFORM").isEmpty()) return {};
    // All three must hold: a Wayland session, GNOME among the listed desktops, and DISPLAY set so
    // an X server is reachable; failing any one leaves the choice to Qt.
    if (!onWayland(environment) || !onGnome(environment) || environment("DISPLAY").isEmpty()) return {};
    // Qt tries the semicolon-separated platforms in order, so Wayland is used only if xcb fails to
    // start.
    return QStringLiteral("xcb;wayland");
}

void choosePreferredWindowSystem(const QStringList& arguments)
{
    const QString chosen = preferredWindowSystem(arguments, [](const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr ? QString() : QString::fromLocal8Bit(value);
    });
    if (!chosen.isEmpty()) ::setenv("QT_QPA_PLATFORM", chosen.toLocal8Bit().constData(), 1);
}

} // namespace lumera
