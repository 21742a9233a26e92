#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/desktop/command_line.h"
#include "app/desktop/message_box_error_display.h"
#include "app/desktop/session_end.h"
#include "app/desktop/window_system.h"
#include "app/window/app_title.h"
#include "app/window/main_window.h"
#include "art/window_icon.h"

namespace {

// Answers --help and --version, or refuses the command line, before anything
// needs a display or the working folder.
int answerCommandLine(const QStringList& arguments)
{
    const lumera::CommandLineAnswer answer = lumera::readCommandLine(arguments);
    std::fputs(answer.output.toLocal8Bit().constData(), stdout);
    std::fputs(answer.errors.toLocal8Bit().constData(), stderr);
    // An answer that could not be written (a full disk, a closed pipe) is a failure.
    if (std::fflush(stdout) != 0) return 1;
    return answer.startGame ? -1 : answer.exitCode;
}

// The installed launcher asks, with LUMERA_ANSWER_ONLY set, whether a
// command line starts the game before it enters the player's folder: the
// game then answers as always, or ends with this status instead of starting.
constexpr int kWouldStartTheGame = 3;

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (const int exitCode = answerCommandLine(arguments); exitCode >= 0) return exitCode;
    if (std::getenv("LUMERA_ANSWER_ONLY") != nullptr) return kWouldStartTheGame;

    lumera::choosePreferredWindowSystem(arguments);
    QApplication application(argc, argv);
    // How the desktop knows the game: the application name is the X11 window
    // class (the menu entry's StartupWMClass), the desktop file name the
    // Wayland app id, and the icon is every window's, the error box's too.
    QApplication::setApplicationName(QStringLiteral("lumera"));
    QApplication::setApplicationDisplayName(lumera::applicationTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMERA_APP_ID));
    QApplication::setWindowIcon(lumera::windowIcon32());

    // The installed launcher could not give the game a working folder: the
    // player, who may have started it from a menu, reads why in the box.
    if (const char* launchError = std::getenv("LUMERA_LAUNCH_ERROR")) {
        lumera::MessageBoxErrorDisplay{}.show(QString::fromLocal8Bit(launchError).toStdString());
        return 1;
    }

    // The launcher starts the game in the player's folder of the game's files.
    lumera::GameCore core{lumera::GameFiles{}};
    lumera::MessageBoxErrorDisplay errors;
    lumera::MainWindow window(core, errors);
    // The settings are saved as a close saves them when the session ends
    // under the game: a signal, a logout, the display gone.
    const lumera::SessionEnd sessionEnd([&core] { core.saveSettings(); });
    window.start();
    // A session that ended during the start (in its box) ends the game before
    // its window is shown.
    if (sessionEnd.ended()) return sessionEnd.endStatus();
    window.show();
    // A box of a failing start came before the window, on its own; from now
    // on every box belongs to the game's window.
    errors.setOwner(&window);
    return QApplication::exec();
}
