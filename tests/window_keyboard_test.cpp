// The board from the keyboard: the cursor, the keys that press and preview,
// and what the mouse and the overlay panel do to them.
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <utility>
#include <vector>

#include "app/window/main_window.h"
#include "tick/frame_geometry.h"
#include "window_on_folder.h"

namespace lumera {
namespace {

using testing::GameFolder;
using testing::WindowOnFolder;

// Each test gets a fresh window on its own game folder, shown and active, with a three-colour
// board whose rows read 1122, 1233 and 3333. In it the 1s at (0,0), (1,0) and (0,1) form a group
// of three, and the 3s from (2,1) onwards form a group of six.
class WindowKeyboardTest : public ::testing::Test {
protected:
    WindowKeyboardTest() : w(folder)
    {
        active = w.showActive();
        w.game().colourCount = 3;
        w.game().board = Board::fromText("1122\n1233\n3333", 2);
    }
    // The check sits in SetUp rather than the constructor because a fatal assertion in SetUp stops
    // the test before its body runs.
    void SetUp() override { ASSERT_TRUE(active && board().hasFocus()) << "the board has the keyboard from the start"; }

    ClientArea& board() { return w->clientArea(); }
    // Each key is a full press and release, and every key in the list carries the same modifiers.
    void keys(std::initializer_list<Qt::Key> pressed, Qt::KeyboardModifiers modifiers = {})
    {
        for (Qt::Key key : pressed) QTest::keyClick(&board(), key, modifiers);
    }
    // A key held down as the window system repeats it.
    void repeatedKey(Qt::Key key)
    {
        // The final true marks the event as auto-repeated, which a plain QTest::keyClick never
        // does.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&board(), &repeat);
    }
    Cell cursor() { return board().cursor().cell(); }
    // Shows the cursor on `cell`, by keys from the top left corner.
    void cursorTo(Cell cell)
    {
        // The first key after this only shows the cursor. So the first Home just shows it, the
        // second moves it to column 0, and PageUp takes it to row 0.
        QTest::mouseClick(&board(), Qt::MiddleButton, {}, QPoint(590, 10)); // hides the cursor, keeps its cell
        keys({Qt::Key_Home, Qt::Key_Home, Qt::Key_PageUp});
        // With the cursor already shown, each step moves it by exactly one cell.
        for (int x = 0; x < cell.x; ++x) keys({Qt::Key_Right});
        for (int y = 0; y < cell.y; ++y) keys({Qt::Key_Down});
    }

    GameFolder folder;
    WindowOnFolder w;
    bool active = false;
};

TEST_F(WindowKeyboardTest, TheFirstCursorKeyShowsTheCursorAndLaterOnesMoveItWithoutWrapping)
{
    EXPECT_FALSE(board().cursor().shown());
    // Each row starts from a hidden cursor at (0,0), so the row's first key only shows it. For
    // example, Down then End ends at (31,0), not (31,1).
    const struct {
        std::vector<Qt::Key> pressed;
        Cell at;
    } rows[] = {
        {{Qt::Key_Right}, {0, 0}}, // shows it where it is
        {{Qt::Key_Right, Qt::Key_Right}, {1, 0}},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, {0, 2}},
        {{Qt::Key_Left, Qt::Key_Up, Qt::Key_Left}, {0, 0}}, // no wrap at the top left
        {{Qt::Key_Down, Qt::Key_End}, {31, 0}},
        {{Qt::Key_Down, Qt::Key_End, Qt::Key_Right}, {31, 0}}, // nor at the right
        {{Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Down}, {0, 31}},
        {{Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_PageUp}, {0, 0}},
    };
    for (const auto& row : rows) {
        cursorTo(Cell{0, 0});
        // cursorTo leaves the cursor shown, so it is hidden again here to make the row's first key
        // a showing key.
        QTest::mouseClick(&board(), Qt::MiddleButton, {}, QPoint(590, 10));
        for (Qt::Key key : row.pressed) keys({key});
        EXPECT_TRUE(board().cursor().shown());
        EXPECT_EQ(cursor(), row.at) << row.pressed.size() << " keys";
    }
}

TEST_F(WindowKeyboardTest, KeysWithControlOrAltAreNotTheBoards)
{
    // Neither the arrow with Control nor Space with Alt may show the cursor or press a cell.
    keys({Qt::Key_Right}, Qt::ControlModifier);
    keys({Qt::Key_Space}, Qt::AltModifier);
    EXPECT_FALSE(board().cursor().shown());
    EXPECT_EQ(w.game().score, 0);
}

TEST_F(WindowKeyboardTest, SpaceAndReturnPressTheCursorsCellAsAClickAtItsCentreDoes)
{
    // For each key, a second window gets the same game and tick state and is clicked with the
    // mouse instead. Both must then end equal.
    for (Qt::Key pressKey : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        GameFolder otherFolder;
        WindowOnFolder clicked(otherFolder);
        clicked->show();
        // The board and score are reset on every pass, because the previous pass's press changed
        // them.
        w.game().board = Board::fromText("1122\n1233\n3333", 2);
        w.game().score = 0;
        clicked.game() = w.game();
        clicked.core().tickState() = w.core().tickState();

        cursorTo(Cell{3, 1});
        keys({pressKey});
        const geometry::Point centre = geometry::cellCentre(Cell{3, 1});
        QTest::mouseClick(&clicked->clientArea(), Qt::LeftButton, {}, QPoint(centre.x, centre.y));

        // This matches the group size squared, as the 9 in the Shift preview below does for three
        // 1s.
        EXPECT_EQ(w.game().score, 36) << "the six 3s";
        EXPECT_EQ(w.game(), clicked.game());
        EXPECT_EQ(w.core().tickState(), clicked.core().tickState()) << "the message rises from the same pixel";
    }
}

TEST_F(WindowKeyboardTest, APressKeyHeldDownPressesOnceAndAPressOnTheFirstBoardIsRefused)
{
    cursorTo(Cell{3, 1});
    keys({Qt::Key_Space});
    // The board is restored after the real press, so an auto-repeated Space that pressed again
    // would raise the score above 36.
    w.game().board = Board::fromText("1122\n1233\n3333", 2);
    repeatedKey(Qt::Key_Space);
    EXPECT_EQ(w.game().score, 36);

    // With colourCount at 0, a Return must leave both the score and the board exactly as they
    // were.
    w.game().colourCount = 0; // the first board, before any deal
    keys({Qt::Key_Return});
    EXPECT_EQ(w.game().score, 36);
    EXPECT_EQ(w.game().board, Board::fromText("1122\n1233\n3333", 2));
}

TEST_F(WindowKeyboardTest, ShiftHeldShowsTheRightButtonsPreviewForTheCursorsCell)
{
    QTest::keyPress(&board(), Qt::Key_Shift);
    // Shift held with the cursor hidden gives the empty preview.
    EXPECT_EQ(w.core().rightButtonPreview(), RightButtonPreview{}) << "no preview without a cursor in sight";
    QTest::keyRelease(&board(), Qt::Key_Shift);

    cursorTo(Cell{0, 1}); // the group of three 1s
    QTest::keyPress(&board(), Qt::Key_Shift);
    EXPECT_EQ(w.core().rightButtonPreview(), (RightButtonPreview{9, 8, 24}));
    // Down is sent with Shift still held, so the cursor moves and the preview follows it to the
    // group of six.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier); // (0, 2): the six 3s
    QCoreApplication::sendEvent(&board(), &down);
    EXPECT_EQ(w.core().rightButtonPreview(), (RightButtonPreview{36, 8, 40}));
    EXPECT_EQ(cursor(), (Cell{0, 2}));
    QTest::keyRelease(&board(), Qt::Key_Shift);
    EXPECT_EQ(w.core().rightButtonPreview(), RightButtonPreview{});
    EXPECT_EQ(w.game().score, 0) << "a preview changes nothing";

    QTest::keyPress(&board(), Qt::Key_Shift);
    EXPECT_NE(w.core().rightButtonPreview(), RightButtonPreview{});
    // Opening the history takes the keyboard from the board, and that alone clears the preview
    // without any Shift release.
    w->menu().historyCommand->trigger(); // the board loses the keyboard: the preview ends
    EXPECT_EQ(w.core().rightButtonPreview(), RightButtonPreview{});
}

TEST_F(WindowKeyboardTest, AMousePressHidesTheCursorUntilTheNextCursorKey)
{
    cursorTo(Cell{1, 0});
    // After each click the Down key only reshows the cursor at (1,0). That keeps the next pass's
    // cursorDrawn assertion true.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        ASSERT_TRUE(board().cursorDrawn());
        QTest::mouseClick(&board(), button, {}, QPoint(590, 10));
        EXPECT_FALSE(board().cursor().shown()) << button;
        keys({Qt::Key_Down});
        EXPECT_EQ(cursor(), (Cell{1, 0})) << "shown again where it was";
    }
}

TEST_F(WindowKeyboardTest, TheBoardTakesNoKeyWhileThePanelCoversItAndGetsTheKeyboardBackAfter)
{
    cursorTo(Cell{1, 0});
    // The same command opens and closes the panel, and the map list takes the keyboard while it is
    // open.
    w->menu().chooseMapCommand->trigger();
    EXPECT_FALSE(board().cursorDrawn());
    EXPECT_TRUE(w->overlayPanel().mapList().hasFocus());
    EXPECT_EQ(board().focusPolicy(), Qt::NoFocus) << "not in the Tab order while covered";
    // These keys are sent straight to the board widget, yet they must neither move the cursor nor
    // press.
    keys({Qt::Key_Right, Qt::Key_Space});
    EXPECT_EQ(cursor(), (Cell{1, 0}));
    EXPECT_EQ(w.game().score, 0);

    w->menu().chooseMapCommand->trigger(); // closes it
    EXPECT_TRUE(board().hasFocus());
    EXPECT_TRUE(board().cursorDrawn());

    w->menu().historyCommand->trigger();
    EXPECT_FALSE(board().hasFocus()) << "nothing has the keyboard under the history";
    EXPECT_FALSE(board().cursorDrawn());
    w->menu().historyCommand->trigger();
    EXPECT_TRUE(board().hasFocus());
}

// The cursor lies on the cell's outer two pixels, light outside dark, over
// the frame as shown; the frame itself is untouched, and no cursor key ever
// pressed leaves every pixel as the frame has it.
TEST_F(WindowKeyboardTest, TheCursorIsDrawnOnTheCellsEdgeOverTheFrame)
{
    // A tick renders the frame first, so the screen and the surface agree before the cursor is
    // shown.
    w->runWindowTick();
    const QImage frame = w.core().frame().surface().image().copy(0, 0, 600, 512);
    const auto shownNow = [&] { return board().grab().toImage().convertToFormat(frame.format()).copy(0, 0, 600, 512); };
    EXPECT_EQ(shownNow(), frame);

    cursorTo(Cell{1, 1});
    const QImage shown = shownNow();
    // At 16-pixel cells, cell (1,1) spans x and y 16 to 31. So (16,20) is in the white outer ring,
    // (17,20) is in the black inner ring, and (18,20) shows the frame.
    const QRect cell(16, 16, 16, 16);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 600; ++x) {
            const QPoint at(x, y);
            const bool outerRing = cell.contains(at) && !cell.adjusted(1, 1, -1, -1).contains(at);
            const bool innerRing = cell.adjusted(1, 1, -1, -1).contains(at) && !cell.adjusted(2, 2, -2, -2).contains(at);
            const QRgb expected = outerRing ? qRgb(255, 255, 255) : innerRing ? qRgb(0, 0, 0) : frame.pixel(at);
            // Only the colour channels are compared, since the grabbed pixel's alpha may differ
            // from the frame's.
            ASSERT_EQ(shown.pixel(at) & 0xffffff, expected & 0xffffff) << x << ", " << y;
        }
    // The frame's own surface stays as it was, so the cursor exists only in what the widget
    // paints.
    EXPECT_EQ(w.core().frame().surface().image().copy(0, 0, 600, 512), frame);
}

// The cursor is drawn when it moves, not by the tick: with it shown, a board
// at rest sleeps as it does without it.
TEST_F(WindowKeyboardTest, TheCursorKeepsNoTimerRunningOnABoardAtRest)
{
    w->clock().start();
    keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_End});
    // Ticks are run by hand, at most 300, until the clock reports sleep, instead of waiting on the
    // event loop.
    for (int i = 0; i < 300 && !w->clock().isAsleep(); ++i) w->runWindowTick();
    EXPECT_TRUE(board().cursorDrawn());
    EXPECT_TRUE(w->clock().isAsleep());
    // Asleep means no firing is scheduled at all, not just one far off.
    EXPECT_FALSE(w->clock().timeToNextFiring().has_value());
    // The clock is stopped so that its timer does not outlive the test.
    w->clock().stop();
}

} // namespace
} // namespace lumera
