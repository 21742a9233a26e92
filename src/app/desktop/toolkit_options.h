#pragma once

#include <QString>
#include <QStringList>

namespace lumera {

// The command-line options that Qt itself takes (-style, -platform, -display,
// -qwindowgeometry, -reverse, ...). Launchers, themes and players pass them
// to any Qt program; QApplication reads and removes them from the arguments,
// so the game's own reading of the command line must pass them by.
struct ToolkitOptionsRemoved {
    QStringList arguments; // what is left for the game, the program's name first
    QString refusal;       // a toolkit option without the value it needs, else empty
};

ToolkitOptionsRemoved withoutToolkitOptions(const QStringList& arguments);

} // namespace lumera
