#pragma once

#include <QApplication>
#include <string>

#include "app/window/main_window.h"
#include "platform/files/error_display.h"

namespace lumera::bench {

class IgnoredErrors : public ErrorDisplay {
public:
    void show(const std::string&) override {}
};

// The shipped game, as the build lays it out, on a dealt board of four
// colours, come to rest; its clock stopped, so a benchmark ticks it.
struct RunningGame {
    RunningGame() : window(core, errors)
    {
        window.clock().stop();
        window.start();
        window.show();
        window.dealRandomBoard(Difficulty::medium);
        for (int i = 0; i < 5; ++i) tick();
    }

    void tick()
    {
        window.runWindowTick();
        QApplication::processEvents();
    }

    IgnoredErrors errors;
    GameCore core{GameFiles{LUMERA_GAME_FOLDER}};
    MainWindow window;
};

} // namespace lumera::bench
