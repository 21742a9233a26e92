/*
 * Drives a MainWindow over a temporary game folder through WindowOnFolder and checks the map
 * chooser. Pressing or keying a list item previews a map as a 128-pixel picture of 4-pixel squares
 * and resets the score. Pressing the preview loads the map into the board, sets the colour count
 * and hides the panel. Other tests follow keyboard focus as the chooser and history open and
 * close, and show how parse and file errors stop a preview or load part way. The last test loads
 * and plays every shipped map.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/window/main_window.h"
#include "window_on_folder.h"

namespace lumera {
namespace {

using testing::GameFolder;
using testing::WindowOnFolder;

constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kYellow = rgb(255, 255, 0);
constexpr Colour kBlue = rgb(0, 0, 255);

// A map file from rows drawn top to bottom (the file holds columns).
std::string mapFromRows(const std::string& colourCount, std::vector<std::string> rows, char fill = '3')
{
    rows.resize(32);
    for (std::string& row : rows) row.resize(32, fill);
    std::string text = colourCount + "\r\n";
    for (int x = 0; x < 32; ++x) {
        for (int y = 0; y < 32; ++y) text.push_back(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
        text += "\r\n";
    }
    return text;
}

class MapChooserTest : public ::testing::Test {
protected:
    // The colour count, the board of 2s and score 77 are set after the chooser opens, so a test
    // can tell what a preview or a load changed.
    MapChooserTest() : w(folder)
    {
        w->show();
        w->runWindowTick(); // the tick hides the label while the chooser is closed
        w->menu().chooseMapCommand->trigger();
        w.game().colourCount = 3;
        w.game().board = Board::fromText("", 2);
        w.game().score = 77;
    }

    void pressItem(int k, Qt::MouseButton button = Qt::LeftButton)
    {
        MapListBox& list = w->overlayPanel().mapList();
        // A negative k presses 3 pixels above the viewport's bottom edge instead of at an item's
        // centre.
        const QPoint at = k < 0 ? QPoint(5, list.viewport()->height() - 3) : list.itemRect(k).center();
        QTest::mousePress(list.viewport(), button, {}, at);
    }

    void pressPreview() { QTest::mousePress(&w->overlayPanel().mapPreview(), Qt::LeftButton, {}, QPoint(64, 64)); }

    // Samples pixel (4x + 1, 4y + 1), inside cell (x, y)'s 4-pixel square; 32 cells of 4 pixels
    // give the 128-pixel width checked later.
    Colour square(int x, int y) { return w.core().mapPreview().surface().pixel(4 * x + 1, 4 * y + 1); }

    GameFolder folder;
    WindowOnFolder w;
};

TEST_F(MapChooserTest, AMapIsTheBoardTransposedInPreviewAndLoad)
{
    // Rows "1" and "2" make column 0 hold 1 then 2. So the 2 is drawn below the 1, the board reads
    // at(0, 1) = 2 after the load, and the fill 3 draws blue.
    folder.write("map/First.txt", mapFromRows("4", {"1", "2"}));
    pressItem(0);
    EXPECT_EQ(w->overlayPanel().mapList().selectedIndex(), 0);
    EXPECT_EQ(w.game().score, 0);
    EXPECT_EQ(square(0, 0), kRed);
    EXPECT_EQ(square(0, 1), kYellow); // cell (0, 1) is the square at pixel (0, 4)
    EXPECT_EQ(w.core().mapPreview().surface().pixel(0, 4), kYellow);
    EXPECT_EQ(square(1, 0), kBlue);
    EXPECT_TRUE(w->overlayPanel().captionShown());
    EXPECT_EQ(w.game().board.at(0, 0), 2); // the preview loads nothing

    // Score 9 is set so the load visibly resets it again.
    w.game().score = 9;
    pressPreview();
    EXPECT_TRUE(w.errors().empty());
    EXPECT_EQ(w.game().board.at(0, 0), 1);
    EXPECT_EQ(w.game().board.at(0, 1), 2);
    EXPECT_EQ(w.game().board.at(1, 0), 3);
    EXPECT_EQ(w.game().colourCount, 4);
    EXPECT_EQ(w.game().score, 0);
    EXPECT_FALSE(w->overlayPanel().panelShown());
    EXPECT_TRUE(w.game().board.guardRingIsClear());
}

// Return or Space on a list item does what a press on it does; Tab then
// reaches the preview, and a press key there loads the map.
TEST_F(MapChooserTest, TheKeyboardPreviewsAndLoadsAMap)
{
    folder.write("map/First.txt", mapFromRows("4", {"1"}));
    folder.write("map/Second .txt", mapFromRows("5", {"2"}));
    ASSERT_TRUE(w.showActive());
    MapListBox& list = w->overlayPanel().mapList();
    ASSERT_EQ(list.count(), 2);
    list.setFocus();

    // Home then Down selects the second item, and Return previews it; its first cell, 2, draws
    // yellow.
    QTest::keyClick(&list, Qt::Key_Home);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_EQ(square(0, 0), kYellow);
    EXPECT_TRUE(w->overlayPanel().captionShown());
    QTest::keyClick(&list, Qt::Key_Up);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(list.selectedIndex(), 0);
    EXPECT_EQ(square(0, 0), kRed);

    // Tab moves focus from the list to the preview, where Space loads the selected First map with
    // colour count 4.
    QTest::keyClick(&list, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &w->overlayPanel().mapPreview());
    QTest::keyClick(&w->overlayPanel().mapPreview(), Qt::Key_Space);
    EXPECT_TRUE(w.errors().empty());
    EXPECT_EQ(w.game().board.at(0, 0), 1);
    EXPECT_EQ(w.game().colourCount, 4);
    EXPECT_FALSE(w->overlayPanel().panelShown());
}

// The key the player types goes where the keyboard is.
void type(Qt::Key k)
{
    // An open popup takes keys before the focus widget does, and the active window takes them only
    // when nothing has focus.
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, k);
}

// Nothing the player cannot see has the keyboard.
bool keyboardOnAShownPart(MainWindow& window)
{
    // Having no focus at all also passes.
    const QWidget* focus = window.focusWidget();
    return focus == nullptr || focus->isVisible();
}

// The chooser opened from the menu takes the keyboard into its list, so a
// player with only the keyboard previews and loads a map; the hidden
// chooser then gives it back to the window, where the menu opens from it.
TEST_F(MapChooserTest, OpenedItTakesTheKeyboardIntoTheListAndGivesItBackWhenItCloses)
{
    folder.write("map/First.txt", mapFromRows("4", {"1"}));
    folder.write("map/Second .txt", mapFromRows("5", {"2"}));
    ASSERT_TRUE(w.showActive());
    MapListBox& list = w->overlayPanel().mapList();
    // Showing the window must already have put focus in the list that the menu opened.
    ASSERT_EQ(QApplication::focusWidget(), &list);

    type(Qt::Key_Down);
    type(Qt::Key_Return);
    EXPECT_GE(list.selectedIndex(), 0);
    EXPECT_TRUE(w->overlayPanel().captionShown());
    type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &w->overlayPanel().mapPreview());
    type(Qt::Key_Return);
    EXPECT_TRUE(w.errors().empty());
    EXPECT_FALSE(w->overlayPanel().panelShown());
    // After the load hides the panel, focus must not stay on the hidden list or preview.
    EXPECT_TRUE(keyboardOnAShownPart(w.window()));

    // F10 must then open the File menu from the window. The wait lasts up to 2000 ms, and the
    // popup is closed so it does not outlive the test.
    type(Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == w->menu().fileMenu; }, 2000));
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// The history covers the chooser: Tab never reaches the list or the preview
// beneath it, and a list that had the keyboard gives it back.
TEST_F(MapChooserTest, TheHistoryKeepsTheKeyboardFromThePartsItCovers)
{
    ASSERT_TRUE(w.showActive());
    w->menu().historyCommand->trigger();
    ASSERT_TRUE(w->overlayPanel().historyShown());
    EXPECT_TRUE(keyboardOnAShownPart(w.window()));
    // Each of four Tabs must skip the list and preview beneath the history.
    for (int i = 0; i < 4; ++i) {
        type(Qt::Key_Tab);
        EXPECT_TRUE(keyboardOnAShownPart(w.window()));
        EXPECT_NE(QApplication::focusWidget(), &w->overlayPanel().mapList());
        EXPECT_NE(QApplication::focusWidget(), &w->overlayPanel().mapPreview());
    }
    w->menu().historyCommand->trigger();
    EXPECT_FALSE(w->overlayPanel().panelShown());
    EXPECT_TRUE(keyboardOnAShownPart(w.window()));
}

// A press on the preview leaves the keyboard where it was, so the mouse
// sees no focus frame.
TEST_F(MapChooserTest, APressOnThePreviewGivesItNoFocus)
{
    pressPreview();
    EXPECT_FALSE(w->overlayPanel().mapPreview().hasFocus());
}

TEST_F(MapChooserTest, ALetterStopsTheLoadAndThePreviewWhereItStands)
{
    std::string map = mapFromRows("5", {});
    map[3 + 34 + 4] = 'a'; // line 3, character 5: cell (1, 4)
    folder.write("map/First.txt", map);
    pressItem(0);
    EXPECT_EQ(w.errors(), std::vector<std::string>{"'a' is not a valid integer value."});
    // The preview draws row by row, so every cell before (1, 4) in that order is blue and the rest
    // stays white.
    EXPECT_EQ(square(31, 3), kBlue);             // rows 0..3 drawn
    EXPECT_EQ(square(0, 4), kBlue);              // and cell (0, 4) of row 4
    EXPECT_EQ(square(1, 4), kWhite);             // but not from the letter on
    EXPECT_FALSE(w->overlayPanel().captionShown());

    // The load instead reads column by column, in file order. Column 0 is all 3s, column 1 only
    // above the letter, and (1, 4) and column 2 keep the old 2s. The colour count 5 is already
    // set, and the panel stays open.
    pressPreview();
    EXPECT_EQ(w.errors().size(), 2u);
    EXPECT_EQ(w.game().colourCount, 5);
    for (int y = 0; y < 32; ++y) EXPECT_EQ(w.game().board.at(0, y), 3) << y;
    for (int y = 0; y < 4; ++y) EXPECT_EQ(w.game().board.at(1, y), 3) << y;
    EXPECT_EQ(w.game().board.at(1, 4), 2);
    EXPECT_EQ(w.game().board.at(2, 0), 2);
    EXPECT_TRUE(w->overlayPanel().panelShown());
}

TEST_F(MapChooserTest, ALineThatEndsEarlySaysWhatIsMissing)
{
    std::string map = mapFromRows("3", {});
    map.replace(3 + 34 * 3, 32, std::string(30, '1')); // line 5 holds 30 characters
    folder.write("map/First.txt", map);
    pressItem(0);
    EXPECT_EQ(w.errors(), std::vector<std::string>{"Line 5 of the map has no character 31."});
    folder.write("map/First.txt", "3\r\n");
    pressPreview();
    EXPECT_EQ(w.errors().back(), "Line 2 of the map has no character 1.");
    EXPECT_EQ(w.game().colourCount, 3);
}

// A first preview that fails before its first square leaves the preview
// without a picture: the sky-blue panel shows through, not a white square.
TEST(MapChooserFailure, AFailedFirstPreviewLeavesNoPicture)
{
    const struct {
        const char* name;
        const char* map;
        const char* error;
    } rows[] = {
        {"an empty second line", "3\r\n\r\n", "Line 2 of the map has no character 1."},
        {"a letter first on the second line", "3\r\nx1\r\n", "'x' is not a valid integer value."},
    };
    // Each row gets a fresh folder and window, so no earlier preview has drawn a picture; the grab
    // is sampled at two corners and the centre.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GameFolder fresh;
        fresh.write("map/First.txt", row.map);
        WindowOnFolder window(fresh);
        window->show();
        window->menu().chooseMapCommand->trigger();
        MapListBox& list = window->overlayPanel().mapList();
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, list.itemRect(0).center());
        EXPECT_EQ(window.errors(), std::vector<std::string>{row.error});
        EXPECT_FALSE(window.core().mapPreview().hasPicture());
        const QImage shown = window->overlayPanel().mapPreview().grab().toImage();
        ASSERT_FALSE(shown.isNull());
        for (const QPoint at : {QPoint(0, 0), QPoint(64, 64), QPoint(127, 127)})
            EXPECT_EQ(shown.pixelColor(at), QColor(0xA6, 0xCA, 0xF0)) << at.x() << "," << at.y();
    }
}

TEST_F(MapChooserTest, BubblesAndEmptiesInThePreviewTakeTheColourBeforeThem)
{
    folder.write("map/First.txt", mapFromRows("3", {"9"}));
    pressItem(0);
    EXPECT_EQ(square(0, 0), kWhite); // the surface's first brush
    // In Second, the 1 sets the brush to red. The 7, 9 and 7 after it, and the 8 fill, all keep
    // red through to the last cell (31, 31).
    folder.write("map/Second .txt", mapFromRows("3", {"1797"}, '8'));
    pressItem(1);
    EXPECT_EQ(square(1, 0), kRed);
    EXPECT_EQ(square(2, 0), kRed);
    EXPECT_EQ(square(3, 0), kRed);
    EXPECT_EQ(square(0, 1), kRed);  // the row below starts with the brush the row above left
    EXPECT_EQ(square(31, 31), kRed);
    EXPECT_EQ(w.core().mapPreview().surface().width(), 128);
}

TEST_F(MapChooserTest, APressOnThePreviewWithNothingSelectedOnlyClosesTheChooser)
{
    // With nothing selected, the press closes the chooser and leaves the board, score 77 and the
    // error list alone.
    const Board before = w.game().board;
    pressPreview();
    EXPECT_FALSE(w->overlayPanel().panelShown());
    EXPECT_EQ(w.game().score, 77);
    EXPECT_EQ(w.game().board, before);
    EXPECT_TRUE(w.errors().empty());
}

TEST_F(MapChooserTest, ARightPressWithNothingSelectedFailsAfterResettingTheScore)
{
    folder.write("map/First.txt", mapFromRows("3", {}));
    pressItem(0, Qt::RightButton);
    // The score is already 0 when the selected index -1 fails, as the message shows.
    EXPECT_EQ(w.errors(), std::vector<std::string>{"List index out of bounds (-1)"});
    EXPECT_EQ(w.game().score, 0);
    EXPECT_EQ(w->overlayPanel().mapList().selectedIndex(), -1);
    pressItem(0);
    pressItem(1, Qt::RightButton); // keeps the selection: previews First again
    EXPECT_EQ(w->overlayPanel().mapList().selectedIndex(), 0);
    EXPECT_EQ(w.errors().size(), 1u);
}

TEST_F(MapChooserTest, AMissingMapFileLeavesTheBoard)
{
    // No Second file is written, so the preview fails naming its full path. The later press on the
    // preview leaves the board of 2s, colour count 3 and the open panel.
    pressItem(1);
    EXPECT_EQ(w.errors(), std::vector<std::string>{"Cannot open file \"" + (folder / "map/Second .txt").string() +
                                                   "\". No such file or directory."});
    pressPreview();
    EXPECT_EQ(w.game().board, Board::fromText("", 2));
    EXPECT_EQ(w.game().colourCount, 3);
    EXPECT_TRUE(w->overlayPanel().panelShown());
}

TEST_F(MapChooserTest, ReopeningShowsTheLastPreviewWithNoSelectionAndNoLabel)
{
    folder.write("map/First.txt", mapFromRows("3", {"1"}));
    pressItem(0);
    // Closing and reopening the chooser, with a tick after each, clears the selection and caption
    // but keeps First's red square.
    w->menu().chooseMapCommand->trigger();
    w->runWindowTick();
    w->menu().chooseMapCommand->trigger();
    w->runWindowTick();
    EXPECT_TRUE(w->overlayPanel().panelShown());
    EXPECT_EQ(w->overlayPanel().mapList().selectedIndex(), -1);
    EXPECT_FALSE(w->overlayPanel().captionShown());
    EXPECT_EQ(square(0, 0), kRed);
}

TEST(ShippedMaps, EveryMapLoadsAndPlays)
{
    GameFolder folder;
    // The shipped folder is copied in, overwriting the temporary folder's own files, so the list
    // holds the shipped maps.
    std::filesystem::copy(LUMERA_GAME_FOLDER, folder.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    WindowOnFolder w(folder);
    w->show();
    ASSERT_TRUE(w.errors().empty());
    ASSERT_GE(w->overlayPanel().mapList().count(), 8);
    for (int k = 0; k < w->overlayPanel().mapList().count(); ++k) {
        w->menu().chooseMapCommand->trigger();
        // Each map is selected by index, then previewed and loaded directly; an error message
        // names the map.
        w->overlayPanel().mapList().setSelectedIndex(k);
        w->previewSelectedMap();
        w->loadPreviewedMap();
        ASSERT_TRUE(w.errors().empty()) << w->overlayPanel().mapList().itemText(k).toStdString() << ": " << w.errors().front();
        EXPECT_GE(w.game().colourCount, 1);
        for (int i = 0; i < 40; ++i) {
            // Forty presses spread over the 512-pixel board, each followed by a tick. For example,
            // i = 7 presses (69, 259), since 581 % 512 = 69.
            w->pressBoard(Qt::LeftButton, QPoint((i * 83) % 512, (i * 37) % 512));
            w->runWindowTick();
        }
        EXPECT_TRUE(w.game().board.guardRingIsClear());
    }
}

} // namespace
} // namespace lumera
