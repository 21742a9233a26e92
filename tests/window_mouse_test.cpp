/*
 * Sends mouse presses and releases to the window's client area and checks their effect on the
 * game. A left press removes a group and scores it, a right press shows a preview until a release
 * arrives, and a middle press does nothing. When the panel is open, it takes presses over the
 * board but not over the status strip. The fixture deals a small three-colour board, and
 * FractionalPositions sends raw events at fractional positions, checking that each one acts on the
 * pixel it lies in.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <string>
#include <utility>

#include "app/window/main_window.h"
#include "window_on_folder.h"

namespace lumera {
namespace {

using testing::GameFolder;
using testing::WindowOnFolder;

class WindowMouseTest : public ::testing::Test {
protected:
    WindowMouseTest() : w(folder)
    {
        w->show();
        w.game().colourCount = 3;
        // A known board replaces whatever the start-up dealt, so the group under (5,20) and its
        // score are fixed.
        w.game().board = Board::fromText("1122\n1233\n3333", 2);
    }

    QWidget* board() { return &w->clientArea(); }

    // A press as the window system delivers it: to the visible child under
    // the pointer, passed on to its parents while nobody takes it.
    void pressAt(Qt::MouseButton button, QPoint at)
    {
        // childAt gives the deepest visible child at that point, or null over the bare client
        // area, where the press goes to the area itself.
        QWidget* target = board()->childAt(at);
        if (!target) target = board();
        QTest::mousePress(target, button, {}, target->mapFrom(board(), at));
    }

    GameFolder folder;
    WindowOnFolder w;
};

TEST_F(WindowMouseTest, ALeftPressRemovesTheGroupUnderThePointer)
{
    QTest::mousePress(board(), Qt::LeftButton, {}, QPoint(5, 20));
    // The removed cells read 7, and the score is the square of the group's size: 3 cells give 9.
    EXPECT_EQ(w.game().board, Board::fromText("7722\n7233\n3333", 2));
    EXPECT_EQ(w.game().score, 9);
    // A floating message shows the group's size at the press position.
    EXPECT_EQ(w.core().tickState().messages[0].value, 3);
    EXPECT_EQ(w.core().tickState().messages[0].x, 5);
    EXPECT_EQ(w.core().tickState().messages[0].y, 20);
}

TEST_F(WindowMouseTest, ARightPressPreviewsUntilAReleaseOverTheWindow)
{
    QTest::mousePress(board(), Qt::RightButton, {}, QPoint(5, 20));
    // The preview holds the score the group would give.
    EXPECT_EQ(w.core().rightButtonPreview().value, 9);
    QTest::mouseRelease(board(), Qt::RightButton, {}, QPoint(700, 600)); // outside: never arrives
    EXPECT_EQ(w.core().rightButtonPreview().value, 9);
    QTest::mousePress(board(), Qt::LeftButton, {}, QPoint(550, 20)); // refused: on the panel
    QTest::mouseRelease(board(), Qt::LeftButton, {}, QPoint(700, 600)); // a left press holds the pointer
    // The left release, which does reach the board, ends the preview and resets its position.
    EXPECT_EQ(w.core().rightButtonPreview().value, 0);
    EXPECT_EQ(w.core().rightButtonPreview().x, 0);
}

TEST_F(WindowMouseTest, AMiddlePressDoesNothing)
{
    const Game before = w.game();
    QTest::mousePress(board(), Qt::MiddleButton, {}, QPoint(5, 20));
    EXPECT_EQ(w.game().board, before.board);
    EXPECT_EQ(w.core().rightButtonPreview().value, 0);
    EXPECT_EQ(w.core().tickState().messages[0].value, 0);
}

TEST_F(WindowMouseTest, TheOpenPanelTakesPressesOnTheBoardButNotOnTheStatusStrip)
{
    w->overlayPanel().setVisible(true);
    const Board before = w.game().board;
    pressAt(Qt::LeftButton, QPoint(450, 300)); // on the bare panel
    pressAt(Qt::LeftButton, QPoint(5, 20));    // on the list
    EXPECT_EQ(w.game().board, before);
    pressAt(Qt::RightButton, QPoint(550, 100));
    // The right press at (550,100) lands on the status strip, so the board handles it and starts a
    // preview there.
    EXPECT_EQ(w.core().rightButtonPreview().x, 550);
    EXPECT_EQ(w.core().rightButtonPreview().y, 100);
}

} // namespace
} // namespace lumera

namespace lumera {
namespace {

// Under display scaling the client area gets positions with fractions; each
// acts on the pixel it lies in.
class FractionalPositions : public WindowMouseTest,
                            public ::testing::WithParamInterface<std::pair<QPointF, QPoint>> {
protected:
    // Builds the event directly, with the button held only on a press, and sends it straight to
    // the client area, skipping pressAt's childAt routing.
    void send(QEvent::Type type, Qt::MouseButton button, QPointF at)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, at, board()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(board(), &event);
    }
};

TEST_P(FractionalPositions, ActOnThePixelTheyFallIn)
{
    // A board in which all 1024 cells form one group, so any press covers the whole board.
    w.game().board = Board::fromText("", 1);
    send(QEvent::MouseButtonPress, Qt::RightButton, GetParam().first);
    EXPECT_EQ(QPoint(w.core().rightButtonPreview().x, w.core().rightButtonPreview().y), GetParam().second);
    // A preview of 1024 cells scores 1024 * 1024.
    EXPECT_EQ(w.core().rightButtonPreview().value, 1024 * 1024);
}

// Each row drops the fraction of both coordinates instead of rounding: (16.6, 7.4) goes to (16,
// 7), not (17, 7).
INSTANTIATE_TEST_SUITE_P(Positions, FractionalPositions,
                         ::testing::Values(std::pair{QPointF(16.4, 7.6), QPoint(16, 7)},
                                           std::pair{QPointF(16.6, 7.4), QPoint(16, 7)},
                                           std::pair{QPointF(15.6, 15.5), QPoint(15, 15)},
                                           std::pair{QPointF(511.5, 511.5), QPoint(511, 511)},
                                           std::pair{QPointF(0.6, 0.4), QPoint(0, 0)}));

TEST_F(FractionalPositions, TheBoardsLastColumnAndTheWindowsLastPixelCount)
{
    w.game().board = Board::fromText("", 1);
    // 511.5 falls in pixel 511, the last column of the 512-pixel board, so the press removes the
    // whole board.
    send(QEvent::MouseButtonPress, Qt::LeftButton, QPointF(511.5, 3.4));
    EXPECT_EQ(w.game().score, 1024 * 1024);

    send(QEvent::MouseButtonPress, Qt::RightButton, QPointF(100.2, 100.7));
    ASSERT_EQ(w.core().rightButtonPreview().x, 100);
    send(QEvent::MouseButtonRelease, Qt::RightButton, QPointF(599.6, 511.6)); // still over the window
    // (599.6, 511.6) falls in pixel (599, 511), the last pixel of the 600×512 client area, so the
    // release counts and clears the preview.
    EXPECT_EQ(w.core().rightButtonPreview().x, 0);
}

} // namespace
} // namespace lumera
