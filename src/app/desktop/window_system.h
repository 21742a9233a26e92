#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace lumera {

// Reads an environment variable; empty when it is not set.
using EnvironmentReader = std::function<QString(const char* name)>;

// The window system the game asks Qt for before Qt picks its own, or empty
// to leave the choice to Qt. GNOME's compositor draws no title bars for
// Wayland windows, so there Qt would draw a grey one of its own, offering a
// maximize that a fixed-size window cannot honour, and its boxes would float
// free of the game. GNOME does draw them for X11 windows, so in a GNOME
// session on Wayland the game goes through the session's X server
// (Xwayland), falling back to Wayland if that fails; GNOME's X11 windows
// are drawn at the session's scale by Qt itself, so they stay crisp. A
// window system the player names (QT_QPA_PLATFORM, -platform) always wins.
// `arguments` are the program's, its own name first.
QString preferredWindowSystem(const QStringList& arguments, const EnvironmentReader& environment);

// Sets QT_QPA_PLATFORM to the preferred window system, if there is one;
// before the application object is made.
void choosePreferredWindowSystem(const QStringList& arguments);

} // namespace lumera
