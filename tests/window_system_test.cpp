// Which window system the game asks Qt for: X11 through the session's X
// server on GNOME under Wayland, Qt's own choice everywhere else, and the
// player's own choice always.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/desktop/window_system.h"

namespace lumera {
namespace {

// Table-driven test of preferredWindowSystem against made-up sessions: each SessionCase row holds
// environment variables, extra command-line arguments and the result string expected back. The
// test body turns a row's map into the lookup function the call takes, so the real process
// environment is never read. Most rows start from a GNOME-on-Wayland baseline and change or drop a
// single variable.
struct SessionCase {
    const char* name;
    std::map<std::string, QString> environment;
    QStringList arguments;
    QString chosen;
};

// Lets gtest print a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.name; }

class WindowSystem : public testing::TestWithParam<SessionCase> {};

TEST_P(WindowSystem, IsChosenOnlyWhereTheDesktopDrawsNoTitleBars)
{
    const SessionCase& row = GetParam();
    // The list starts with a program name, as argv does, so the row's arguments sit where options
    // follow it. A name absent from the row's map comes back as a null QString, which is how a row
    // marks a variable as unset.
    const QString chosen = preferredWindowSystem(QStringList{"lumera"} + row.arguments, [&row](const char* name) {
        const auto found = row.environment.find(name);
        return found == row.environment.end() ? QString() : found->second;
    });
    EXPECT_EQ(chosen.toStdString(), row.chosen.toStdString());
}

const std::map<std::string, QString> kGnomeOnWayland{
    {"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "GNOME"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};

// Copies the baseline and sets one variable, or erases it when value is null; passing QString()
// for "DISPLAY", for example, gives a GNOME Wayland session with no X display.
std::map<std::string, QString> gnomeOnWaylandWith(const std::string& name, const QString& value)
{
    auto environment = kGnomeOnWayland;
    if (value.isNull()) environment.erase(name);
    else environment[name] = value;
    return environment;
}

// Rows expect GNOME matched case-insensitively as a whole entry of the colon list, so "GNOMEish"
// fails; the last argument names each generated test after its row.
INSTANTIATE_TEST_SUITE_P(
    Sessions, WindowSystem,
    testing::Values(
        SessionCase{"GnomeOnWaylandGoesThroughItsXServer", kGnomeOnWayland, {}, "xcb;wayland"},
        SessionCase{"GnomeAmongOtherNames", gnomeOnWaylandWith("XDG_CURRENT_DESKTOP", "ubuntu:GNOME"), {}, "xcb;wayland"},
        SessionCase{"GnomeClassic", gnomeOnWaylandWith("XDG_CURRENT_DESKTOP", "GNOME-Classic:GNOME"), {}, "xcb;wayland"},
        SessionCase{"GnomeInLowerCase", gnomeOnWaylandWith("XDG_CURRENT_DESKTOP", "gnome"), {}, "xcb;wayland"},
        SessionCase{"WaylandKnownOnlyByItsDisplay", gnomeOnWaylandWith("XDG_SESSION_TYPE", QString()), {}, "xcb;wayland"},
        SessionCase{"GnomeWithoutAnXServer", gnomeOnWaylandWith("DISPLAY", QString()), {}, ""},
        SessionCase{"GnomeOnX11", {{"XDG_SESSION_TYPE", "x11"}, {"XDG_CURRENT_DESKTOP", "GNOME"}, {"DISPLAY", ":0"}}, {}, ""},
        SessionCase{"KdeOnWayland", gnomeOnWaylandWith("XDG_CURRENT_DESKTOP", "KDE"), {}, ""},
        SessionCase{"AGnomeLookalikeName", gnomeOnWaylandWith("XDG_CURRENT_DESKTOP", "GNOMEish"), {}, ""},
        SessionCase{"NoDesktopNamed", gnomeOnWaylandWith("XDG_CURRENT_DESKTOP", QString()), {}, ""},
        SessionCase{"ThePlayersEnvironmentWins", gnomeOnWaylandWith("QT_QPA_PLATFORM", "wayland"), {}, ""},
        SessionCase{"ThePlayersOptionWins", kGnomeOnWayland, {"-platform", "wayland"}, ""},
        SessionCase{"ThePlayersDoubleDashOptionWins", kGnomeOnWayland, {"--platform", "wayland"}, ""},
        SessionCase{"OtherOptionsLeaveTheChoice", kGnomeOnWayland, {"-style", "fusion"}, "xcb;wayland"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace lumera
