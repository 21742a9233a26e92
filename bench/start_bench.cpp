// What a start costs before the window shows: the whole start of the game
// core on the game's own folder, and the background picture's share of it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/game_core.h"
#include "platform/pictures/picture_loader.h"

namespace lumera {
namespace {

void coreStart(benchmark::State& state)
{
    GameCore core{GameFiles{LUMERA_GAME_FOLDER}};
    core.setSeedSource([] { return 5u; });
    for (auto _ : state) core.start();
}

void backgroundPicture(benchmark::State& state)
{
    const std::filesystem::path picture = std::filesystem::path(LUMERA_GAME_FOLDER) / "pic" / "1.bmp";
    for (auto _ : state) benchmark::DoNotOptimize(loadPicture(picture));
}

} // namespace

BENCHMARK(coreStart)->Name("start/game_core")->Unit(benchmark::kMicrosecond);
BENCHMARK(backgroundPicture)->Name("start/background_picture")->Unit(benchmark::kMicrosecond);

} // namespace lumera
