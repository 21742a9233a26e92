// Counts every heap allocation the process makes, to show that a press and a
// steady-state tick make none. Its own executable: it replaces the global
// allocation functions.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <atomic>
#include <cstdlib>
#include <new>

#include "core/game_core.h"
#include "game_folder.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// GoogleTest 1.15 (Debian 13) makes its tests with the nothrow form; it must
// come from the same heap as the deletes below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept { return operator new(size, nothrow); }
// Not inlined: GCC 14 sees free() meet the pointer of an inlined new
// expression and takes the pair for a mismatch, though this new mallocs.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace lumera {
namespace {

// The core on a complete folder, with a dealt board of four colours.
class Allocations : public ::testing::Test {
protected:
    Allocations()
    {
        core.setSeedSource([] { return 77u; });
        core.start();
        core.dealRandom(Difficulty::medium);
    }

    long countDuring(const std::function<void()>& action)
    {
        const long before = allocations.load();
        action();
        return allocations.load() - before;
    }

    testing::GameFolder folder;
    GameCore core{folder.files()};
};

TEST_F(Allocations, PressesMakeNone)
{
    EXPECT_EQ(countDuring([&] {
                  for (int y = 0; y < 512; y += 7)
                      for (int x = 0; x < 600; x += 11) {
                          core.rightPress(x, y);
                          core.release();
                          core.leftPress(x, y);
                      }
              }),
              0);
}

TEST_F(Allocations, SteadyTicksMakeNoneWhateverIsOnTheBoard)
{
    for (int i = 0; i < 40; ++i) core.leftPress((i * 97) % 512, (i * 61) % 512);
    for (FloatingMessage& m : core.tickState().messages)
        if (m.value == 0) m = FloatingMessage{12, 300, 400, 1, 20};
    core.tick(); // the glyphs of each message size are rendered on their first use
    EXPECT_EQ(countDuring([&] {
                  for (int i = 0; i < 20; ++i) core.tick();
                  core.toggleOption(&Options::texturesOff);
                  core.toggleOption(&Options::bubblesOff);
                  for (int i = 0; i < 20; ++i) core.tick();
                  core.setSkipUnchangedTicks(false); // a settled board still ticks in full
                  for (int i = 0; i < 20; ++i) core.tick();
              }),
              0);
}

} // namespace
} // namespace lumera

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
