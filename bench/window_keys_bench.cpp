// The board from the keyboard as the running game pays for it: a cursor key
// until the cursor is drawn on the window, and a press by Space against the
// same press by the mouse, in one run.
#include <benchmark/benchmark.h>

#include <QKeyEvent>
#include <QMouseEvent>

#include "running_game.h"
#include "tick/frame_geometry.h"

namespace lumera {
namespace {

// The running game with the board holding the keyboard, and the dealt
// position to put back before every press.
struct KeyboardGame {
    KeyboardGame() : dealt(game.core.game()) {}

    ClientArea& board() { return game.window.clientArea(); }
    void key(Qt::Key pressed)
    {
        QKeyEvent event(QEvent::KeyPress, pressed, Qt::NoModifier);
        QCoreApplication::sendEvent(&board(), &event);
    }
    void mouse(QEvent::Type type, QPoint at)
    {
        QMouseEvent event(type, at, board().mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&board(), &event);
    }
    // The same position before every press: a group to remove at the cell.
    void restore() { game.core.game() = dealt; }

    bench::RunningGame game;
    Game dealt;
};

// A cursor key, and the paint of the two cells it changed.
void cursorKeyToDrawnCursor(benchmark::State& state)
{
    KeyboardGame game;
    game.key(Qt::Key_Right); // shows the cursor
    bool right = true;
    for (auto _ : state) {
        game.key(right ? Qt::Key_Right : Qt::Key_Left);
        right = !right;
        game.board().repaint(0, 0, 2 * geometry::kCellPixels, geometry::kCellPixels);
    }
}
BENCHMARK(cursorKeyToDrawnCursor);

// Both press the bottom left cell, whatever group it holds.
constexpr Cell kPressed{0, Board::kSize - 1};

void pressBySpace(benchmark::State& state)
{
    KeyboardGame game;
    game.key(Qt::Key_Right);
    game.key(Qt::Key_PageDown); // kPressed
    for (auto _ : state) {
        game.restore();
        game.key(Qt::Key_Space);
    }
}
BENCHMARK(pressBySpace);

void pressByMouse(benchmark::State& state)
{
    KeyboardGame game;
    const geometry::Point centre = geometry::cellCentre(kPressed);
    for (auto _ : state) {
        game.restore();
        game.mouse(QEvent::MouseButtonPress, QPoint(centre.x, centre.y));
        game.mouse(QEvent::MouseButtonRelease, QPoint(centre.x, centre.y));
    }
}
BENCHMARK(pressByMouse);

} // namespace
} // namespace lumera
