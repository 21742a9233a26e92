// The tick as the running game pays for it: the window's timer handler with
// the menu refresh, the frame shown on the window and the paint that
// follows, with the caches emptied before every tick, as they are after the
// 100 ms the game waits between two ticks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>
#include <vector>

#include "app/access/accessibility.h"
#include "running_game.h"

namespace lumera {
namespace {

using bench::RunningGame;

// Writes over more memory than the processor caches hold.
void evictCaches()
{
    static std::vector<unsigned char> sweep(64u * 1024u * 1024u);
    for (std::size_t i = 0; i < sweep.size(); i += 64) sweep[i] = static_cast<unsigned char>(sweep[i] + 1);
    benchmark::DoNotOptimize(sweep.data());
}

void steadyBoard(benchmark::State& state)
{
    RunningGame game;
    for (auto _ : state) {
        state.PauseTiming();
        evictCaches();
        state.ResumeTiming();
        game.tick();
    }
}

std::int64_t eventsHeard = 0;
void countEvent(QAccessibleEvent*) { ++eventsHeard; }

// A third of the cells rising as bubbles, and a score message: every tick
// runs in full. With `paint`, the repaint the handler asks for is timed too;
// `listened`, assistive technology listens and has read every cell, which a
// tick that changes the board makes anew.
void movingBoard(benchmark::State& state, bool paint, bool listened)
{
    RunningGame game;
    if (listened) {
        listenToAccessibilityForTests(countEvent);
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(&game.window.clientArea());
        for (int i = 0; i < area->child(0)->childCount(); ++i) benchmark::DoNotOptimize(area->child(0)->child(i));
    }
    eventsHeard = 0;
    Game& values = game.core.game();
    for (int x = 0; x < Board::kSize; ++x)
        for (int y = 0; y < Board::kSize; ++y)
            if ((x + 2 * y) % 3 == 0) values.board.set(x, y, kVacated);
    const Board moving = values.board;
    for (auto _ : state) {
        state.PauseTiming();
        values.board = moving;
        game.core.tickState().messages[0] = FloatingMessage{12, 200, 300, 1, 20};
        evictCaches();
        state.ResumeTiming();
        game.window.runWindowTick();
        if (!paint) state.PauseTiming();
        QApplication::processEvents();
        if (!paint) state.ResumeTiming();
    }
    listenToAccessibilityForTests(nullptr);
    state.counters["events_per_tick"] = static_cast<double>(eventsHeard) / static_cast<double>(state.iterations());
}

// A steady tick takes microseconds and emptying the caches milliseconds, which
// the timing leaves out: left to choose, the library would run some 50 000
// iterations to fill its half second and take minutes. A fixed count keeps
// the figure's meaning and the run to seconds.
BENCHMARK(steadyBoard)->Name("window_tick/steady_cold")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(movingBoard, handler, false, false)->Name("window_tick/moving_cold")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(movingBoard, paint, true, false)
    ->Name("window_tick/moving_cold_with_paint")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(movingBoard, listened, false, true)
    ->Name("window_tick/moving_cold_listened")
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace lumera
