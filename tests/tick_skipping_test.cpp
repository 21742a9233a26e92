// Two copies of the real window driven through the same long seeded
// session: one runs every tick in full, the other leaves out the ticks that
// would change nothing. After every tick their frames, what their windows
// show and their games must be the same.
#include <gtest/gtest.h>

#include "menu_items.h"

#include <QTest>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/window/main_window.h"
#include "bmp_bytes.h"
#include "recording_error_display.h"
#include "window_on_folder.h"

namespace lumera {
namespace {

namespace menu = testing::menu;

using namespace std::chrono_literals;

using testing::BmpLayout;
using testing::GameFolder;
using testing::WindowOnFolder;

constexpr int kSteps = 8'000;

// Textures whose white pixels let what lies beneath show through, small
// pictures that leave part of the board to earlier frames, and maps.
class SeeThroughFolder : public GameFolder {
public:
    SeeThroughFolder()
    {
        for (int type = 1; type <= 2; ++type)
            for (int i = 0; i < 10; ++i) write(texturePath(type, i), texture(type, i));
        for (int n = 1; n <= 2; ++n)
            write("pic/" + std::to_string(n) + ".bmp",
                  testing::bmpFile(96, 80, std::vector<Colour>(96 * 80, rgb(0, 70, static_cast<std::uint8_t>(90 * n))),
                                   BmpLayout::Rgb24BottomUp));
        std::string config = "2\r\n4\r\n";
        Random random(77);
        for (int m = 0; m < 3; ++m) {
            const std::string name = "map" + std::to_string(m);
            config += name + "\r\n";
            std::string text = std::to_string(3 + m) + "\r\n";
            for (int x = 0; x < 32; ++x) {
                for (int y = 0; y < 32; ++y) text.push_back(static_cast<char>('0' + (m == 2 ? random.draw(10) : 1 + random.draw(3 + m))));
                text += "\r\n";
            }
            write("map/" + name + ".txt", text);
        }
        write("config.ini", config + "missing\r\n");
    }

    static std::string texturePath(int type, int i) { return "img/" + std::to_string(type) + "/" + std::to_string(i) + ".bmp"; }

    static std::string texture(int type, int i)
    {
        std::vector<Colour> pixels;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                pixels.push_back((x + y + i) % (2 + type) == 0 ? kWhite : testing::fixtureTextureColour(type, i));
        return testing::bmpFile(16, 16, pixels, BmpLayout::Rgb24BottomUp);
    }
};

class Session {
public:
    Session() : full(folder, false), skipping(folder, false), script(20261210)
    {
        full.core().setSkipUnchangedTicks(false);
        for (WindowOnFolder* w : {&full, &skipping}) {
            w->core().setSeedSource([seed = std::uint32_t{1}]() mutable { return seed += 7919; });
            (*w)->start();
        }
    }

    void run()
    {
        for (int step = 0; step < kSteps; ++step) {
            const std::int32_t roll = script.draw(1000);
            if (roll < 300) tick(1);
            else if (roll < 340) tick(40); // long enough for the board to come to rest
            else if (roll < 470) press(Qt::LeftButton, false);
            else if (roll < 520) press(Qt::LeftButton, true); // a double click
            else if (roll < 580) press(Qt::RightButton, false);
            else if (roll < 610) press(Qt::MiddleButton, false);
            else if (roll < 700) release();
            else if (roll < 840) menuCommand();
            else if (roll < 900) chooseMap(false);
            else if (roll < 940) chooseMap(true);
            else breakOrMendAFile();
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << "at step " << step;
                return;
            }
        }
        EXPECT_GT(skipped, kSteps / 10) << "the skipping copy never rested";
        EXPECT_GT(moved, kSteps / 10) << "the session never moved";
        EXPECT_EQ(full.errors(), skipping.errors());
        EXPECT_EQ(fullHandlerErrors.shown, skippingHandlerErrors.shown);
        EXPECT_FALSE(fullHandlerErrors.shown.empty()) << "no load ever failed";
    }

private:
    void tick(int count)
    {
        for (int i = 0; i < count; ++i) {
            runGuarded(fullHandlerErrors, [&] { full->runWindowTick(); });
            const std::uint64_t shownBefore = skipping->clientArea().shown().version();
            runGuarded(skippingHandlerErrors, [&] { skipping->runWindowTick(); });
            (shownBefore == skipping->clientArea().shown().version() ? skipped : moved) += 1;
            ASSERT_EQ(skipping.core().frame().surface().image(), full.core().frame().surface().image());
            ASSERT_EQ(skipping->clientArea().shown().image(), full->clientArea().shown().image());
            ASSERT_EQ(skipping.game().board, full.game().board);
            ASSERT_TRUE(skipping.core().tickState().messages == full.core().tickState().messages);
            ASSERT_EQ(skipping.game().score, full.game().score);
        }
    }

    // As the window runs its handlers: an error ends only the handler.
    template <typename Action>
    void onBoth(Action action)
    {
        runGuarded(fullHandlerErrors, [&] { action(full.window()); });
        runGuarded(skippingHandlerErrors, [&] { action(skipping.window()); });
    }

    std::int32_t coordinate() { return script.draw(660) - 30; }

    void press(Qt::MouseButton button, bool twice)
    {
        const std::int32_t x = coordinate(), y = coordinate();
        onBoth([&](MainWindow& w) {
            w.pressBoard(button, QPoint(x, y));
            if (twice) w.pressBoard(button, QPoint(x, y));
        });
    }

    void release()
    {
        onBoth([](MainWindow& w) { w.releaseBoard(); });
    }

    void menuCommand()
    {
        const menu::Item commands[] = {menu::easyBoard,     menu::mediumBoard,        menu::hardBoard,
                                         menu::veryHardBoard, menu::gridOff,             menu::bubblesOff,
                                         menu::picturesOff,    menu::chooseMap,          menu::history,
                                         menu::bubblesBlink, menu::texturesOff,     menu::floatingMessagesOff,
                                         menu::lightTextures,  menu::darkTextures,        menu::restart};
        const auto pick = static_cast<std::size_t>(script.draw(static_cast<std::int32_t>(std::size(commands))));
        onBoth([&](MainWindow& w) { commands[pick](w.menu())->trigger(); });
    }

    // Opens the chooser if it is closed, selects a name (or none) and
    // presses it, which shows its preview, or presses the preview, which
    // loads the map.
    void chooseMap(bool load)
    {
        const std::int32_t index = script.draw(6) - 1;
        onBoth([&](MainWindow& w) {
            if (!w.overlayPanel().panelShown()) w.menu().chooseMapCommand->trigger();
            w.overlayPanel().mapList().setSelectedIndex(index);
            if (load) w.loadPreviewedMap();
            else w.previewSelectedMap();
        });
    }

    // Picture and texture loads that fail, and succeed again.
    void breakOrMendAFile()
    {
        const std::string files[] = {"pic/1.bmp", "pic/2.bmp", SeeThroughFolder::texturePath(2, 3), SeeThroughFolder::texturePath(1, 9)};
        const auto which = static_cast<std::size_t>(script.draw(4));
        const auto path = folder / files[which];
        if (std::filesystem::exists(path)) {
            std::filesystem::remove(path);
        } else if (which < 2) {
            folder.write(files[which], testing::bmpFile(96, 80, std::vector<Colour>(96 * 80, rgb(200, 10, 10)), BmpLayout::Rgb24BottomUp));
        } else {
            folder.write(files[which], SeeThroughFolder::texture(which == 2 ? 2 : 1, which == 2 ? 3 : 9));
        }
    }

    SeeThroughFolder folder;
    WindowOnFolder full;
    WindowOnFolder skipping;
    Random script;
    testing::RecordingErrorDisplay fullHandlerErrors;
    testing::RecordingErrorDisplay skippingHandlerErrors;
    int skipped = 0;
    int moved = 0;
};

TEST(TickSkipping, AGameThatSkipsUnchangedTicksShowsWhatTheFullTickShows)
{
    Session session;
    session.run();
}


// The same comparison on the real event loop and the real clock: seeded
// steps sent as real events at random moments to a game that skips
// unchanged ticks and sleeps on its own clock, and to one that ticks in full.
// The full game keeps no clock of its own: it ticks for every point of the
// sleeping game's grid, at that game's firings, and for the points that game
// slept through, before anything the sleeping game took after them. So both
// see every event between the same two ticks, however late a busy machine
// runs the timers, and where the sleeping game did not tick, the full tick
// must still show what it shows. A wake the sleeping game missed shows as a
// full tick, for a point it slept through, that changed the frame.
class LiveSession {
public:
    LiveSession() : full(folder, false), sleeping(folder, false), script(20261211)
    {
        full.core().setSkipUnchangedTicks(false);
        for (auto* game : {&full, &sleeping}) {
            game->core().setSeedSource([seed = std::uint32_t{1}]() mutable { return seed += 7919; });
            (*game)->start();
            (*game)->show();
        }
        full->clock().stop();
        GameClock& clock = clockOf(sleeping);
        clock.setHandler([this, &clock] {
            if (::testing::Test::HasFailure()) return;
            catchUpSleptPoints();
            const std::int64_t point = clock.gridPointAt(clock.lastFiring());
            tickFull(point);
            runGuarded(handlerErrors, [this] { sleeping->runWindowTick(); });
            ++ticked;
            compare(point, "a tick of the sleeping game");
            if (clock.isAsleep()) sleptFrom = point + 1;
        });
        clock.start();
    }

    void run()
    {
        for (int step = 0; step < kLiveSteps && !::testing::Test::HasFailure(); ++step) {
            QTest::qWait(script.draw(300));
            if (script.draw(8) == 0) QTest::qWait(3000); // longer than a message lives: the board comes to rest
            act(script.draw(100));
        }
        QTest::qWait(300);
        // The points slept through at the end: the board must be at rest.
        GameClock& clock = clockOf(sleeping);
        if (sleptFrom && clock.isAsleep()) tickFullThrough(clock.gridPointAt(std::chrono::steady_clock::now()));
        clock.stop();
        EXPECT_GT(sleptThrough, 40) << "the sleeping game hardly slept";
        EXPECT_GT(ticked, 40) << "the sleeping game hardly ticked";
        EXPECT_EQ(full.errors(), sleeping.errors());
    }

private:
    static constexpr int kLiveSteps = 80;

    static GameClock& clockOf(WindowOnFolder& game) { return game->clock(); }

    // The sleeping game first: whether it wakes, and on which point, is its
    // clock's own decision, which the full game then follows.
    void act(std::int32_t roll)
    {
        const QPoint at(script.draw(600), script.draw(512));
        actOn(sleeping, roll, at);
        // Woken by what reached it alone: what reaches the full game's
        // window next would wake it too.
        ASSERT_FALSE(clockOf(sleeping).isAsleep()) << "not woken by step " << roll;
        catchUpSleptPoints();
        actOn(full, roll, at);
    }

    void actOn(WindowOnFolder& game, std::int32_t roll, QPoint at)
    {
        QWidget* board = &game->clientArea();
        if (roll < 45) QTest::mousePress(board, Qt::LeftButton, {}, at);
        else if (roll < 60) QTest::mousePress(board, Qt::RightButton, {}, at);
        else if (roll < 80) QTest::mouseRelease(board, roll < 70 ? Qt::LeftButton : Qt::RightButton, {}, at);
        else menuCommand(game.window(), roll);
    }

    static void menuCommand(MainWindow& window, std::int32_t roll)
    {
        const menu::Item commands[] = {menu::easyBoard,  menu::hardBoard,    menu::gridOff,
                                         menu::bubblesOff,  menu::picturesOff,   menu::bubblesBlink,
                                         menu::texturesOff, menu::lightTextures, menu::darkTextures,
                                         menu::history,    menu::floatingMessagesOff, menu::restart};
        commands[static_cast<std::size_t>(roll - 80) % std::size(commands)](window.menu())->trigger();
    }

    // Once the sleeping game has woken, the points it slept through before
    // the wake get their full ticks.
    void catchUpSleptPoints()
    {
        GameClock& clock = clockOf(sleeping);
        if (!sleptFrom || clock.isAsleep()) return;
        tickFullThrough(clock.gridPointAt(clock.lastWake()));
    }

    void tickFullThrough(std::int64_t lastSleptPoint)
    {
        for (std::int64_t point = *sleptFrom; point <= lastSleptPoint; ++point) {
            tickFull(point);
            ++sleptThrough;
            compareShown(point, "a point the sleeping game slept through");
        }
        sleptFrom.reset();
    }

    void tickFull(std::int64_t point)
    {
        ASSERT_TRUE(point > lastFullPoint) << "grid point " << point << " ticked twice";
        lastFullPoint = point;
        runGuarded(handlerErrors, [this] { full->runWindowTick(); });
    }

    // What both show; at a tick of both, their games too (a point caught
    // up comes after the sleeping game took the event that woke it, which
    // the full game has yet to take).
    void compareShown(std::int64_t point, const char* what)
    {
        ASSERT_TRUE(sleeping->clientArea().shown().image() == full->clientArea().shown().image())
            << what << ", grid point " << point;
    }

    void compare(std::int64_t point, const char* what)
    {
        compareShown(point, what);
        ASSERT_EQ(sleeping.game().board, full.game().board) << what << ", grid point " << point;
        ASSERT_EQ(sleeping.game().score, full.game().score) << what << ", grid point " << point;
    }

    SeeThroughFolder folder;
    WindowOnFolder full;
    WindowOnFolder sleeping;
    Random script;
    testing::RecordingErrorDisplay handlerErrors;
    std::optional<std::int64_t> sleptFrom; // the first point since the sleeping game fell asleep
    std::int64_t lastFullPoint = -1;
    int ticked = 0;
    int sleptThrough = 0;
};

TEST(TickSkipping, OnTheRealClockASleepingGameShowsWhatTheFullTickShowsAtEveryGridPoint)
{
    LiveSession session;
    session.run();
}

} // namespace
} // namespace lumera
