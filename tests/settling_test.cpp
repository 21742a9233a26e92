/*
 * Checks how one tick of the TickTargets fixture moves bubbles and closes emptied columns. Each
 * test builds a board, writes one column as a string of digits, ticks, and reads the column back
 * as digits to compare with the expected rows. The later tests go beyond single columns: whole
 * empty columns shift the board left, the frame is drawn from the board before the tick moves
 * anything, and codes outside 0 to 9 only move when a bubble swaps past them.
 */
#include <gtest/gtest.h>

#include "tick_targets.h"

namespace lumera {
namespace {

// Column x written top to bottom; cells the text leaves out hold `fill`.
Board withColumn(int x, const std::string& topToBottom, CellCode fill = 1)
{
    Board board = Board::fromText("", fill);
    // Each character becomes a code by subtracting '0', so only the codes 0 to 9 can be written;
    // character y goes to row y, and rows past the string keep the fill.
    for (std::size_t y = 0; y < topToBottom.size(); ++y) board.set(x, static_cast<int>(y), topToBottom[y] - '0');
    return board;
}

// The reverse of withColumn: rows 0 to rows-1 of column x as digits, so a "72" column reads back
// as "72".
std::string columnOf(const Board& board, int x, int rows)
{
    std::string text;
    for (int y = 0; y < rows; ++y) text.push_back(static_cast<char>('0' + board.at(x, y)));
    return text;
}

class SettlingTest : public ::testing::Test, protected testing::TickTargets {
protected:
    // The picture is a green that no cell colour uses, so a pixel that shows it proves the cell
    // was drawn as empty.
    SettlingTest() { picture.fill(picture.bounds(), rgb(0, 90, 0)); }

    // Runs the fixture's tick `times` times in a row, with no checks in between.
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i) TickTargets::tick();
    }
};

struct ColumnCase {
    const char* name;
    bool bubblesOff;
    bool bubblesBlink;
    std::string start;                    // column 3, top to bottom
    // One entry per tick, so the list's length sets how many ticks the test runs.
    std::vector<std::string> afterTicks;  // the same rows after each tick
};

// Lets gtest print a failing case by its name instead of the struct's raw bytes.
void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

class ColumnSettling : public SettlingTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnSettling, MovesBubblesUpAndEmptiesThem)
{
    const ColumnCase& c = GetParam();
    options.bubblesOff = c.bubblesOff;
    options.bubblesBlink = c.bubblesBlink;
    game.board = withColumn(3, c.start);
    // Traces one tick at a time. For "2345672", the 7 at row 5 swaps with the cell above it on
    // each tick, giving "2345762", then "2347562", and so on, until it reaches row 0 and turns
    // into 9 on the next tick.
    for (std::size_t t = 0; t < c.afterTicks.size(); ++t) {
        tick();
        EXPECT_EQ(columnOf(game.board, 3, static_cast<int>(c.start.size())), c.afterTicks[t]) << "after tick " << t + 1;
    }
    EXPECT_TRUE(game.board.guardRingIsClear());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnSettling,
    ::testing::Values(
        ColumnCase{"BubbleInRowZeroEmpties", false, false, "72", {"92"}},
        ColumnCase{"BubbleRisesOneRowATick", false, false, "2345672",
                   {"2345762", "2347562", "2374562", "2734562", "7234562", "9234562"}},
        ColumnCase{"ARunRisesAsABlockAndEmptiesTogether", false, false, "9993477", {"9993774", "9997734", "9999934"}},
        ColumnCase{"BubblesOffCarryToTheTopAtOnce", true, false, "9993477", {"7799934", "9999934"}},
        ColumnCase{"BlinkTurnsSevenToEightAsItRises", false, true, "3372", {"3832", "7332", "9332"}},
        ColumnCase{"NothingBlinksWithBubblesOff", true, true, "3372", {"7332", "9332"}},
        ColumnCase{"AnEightLeftByTheBlinkRisesLikeASeven", false, false, "3822", {"8322", "9322"}},
        ColumnCase{"ABubbleBelowABubbleFollowsIt", false, false, "3872", {"8732", "9932"}},
        ColumnCase{"AMapsEmptyCellMidColumnEmptiesTheBubbleBelowIt", false, false, "19712", {"19912"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Columns get x % 6 + 1, so neighbouring columns hold different codes in 1 to 6 and a shift by one
// column shows up; each listed column is then made all 9.
Board columnsEmptied(std::initializer_list<int> columns)
{
    Board board;
    for (int x = 0; x < Board::kSize; ++x)
        for (int y = 0; y < Board::kSize; ++y) board.set(x, y, x % 6 + 1);
    for (int x : columns)
        for (int y = 0; y < Board::kSize; ++y) board.set(x, y, 9);
    return board;
}

TEST_F(SettlingTest, OneEmptyColumnClosesInOneTick)
{
    game.board = columnsEmptied({10});
    const Board before = game.board;
    tick();
    // Columns left of the emptied one stay put, and each column from 10 on takes the one to its
    // right, so column 31 ends up all 9.
    for (int x = 0; x < 10; ++x) EXPECT_EQ(game.board.at(x, 5), before.at(x, 5));
    for (int x = 10; x < 31; ++x) EXPECT_EQ(game.board.at(x, 5), before.at(x + 1, 5)) << x;
    EXPECT_EQ(columnOf(game.board, 31, 32), std::string(32, '9'));
}

// Two adjacent empty columns close one per tick: after the first tick column 10 is still empty,
// and after the second tick everything from column 12 on sits two places left.
TEST_F(SettlingTest, TwoEmptyColumnsCloseOneATick)
{
    game.board = columnsEmptied({10, 11});
    const Board before = game.board;
    tick();
    EXPECT_EQ(columnOf(game.board, 10, 32), std::string(32, '9'));
    for (int x = 11; x < 31; ++x) EXPECT_EQ(game.board.at(x, 0), before.at(x + 1, 0)) << x;
    tick();
    for (int x = 10; x < 30; ++x) EXPECT_EQ(game.board.at(x, 0), before.at(x + 2, 0)) << x;
    EXPECT_EQ(columnOf(game.board, 30, 32), std::string(32, '9'));
}

// Nothing lies to the right of column 31, so three ticks leave the board equal to before.
TEST_F(SettlingTest, AnEmptyLastColumnMovesNothing)
{
    game.board = columnsEmptied({31});
    const Board before = game.board;
    tick(3);
    EXPECT_EQ(game.board, before);
}

TEST_F(SettlingTest, AColumnWithAnEmptyBottomCellIsOverwrittenWhole)
{
    // Thirty-two characters, ending in 9 at row 31. The empty bottom cell is enough for column 5
    // to replace the whole column, colours included.
    game.board = withColumn(4, "1234569999999999999999999999999" "9");
    const CellCode right = game.board.at(5, 0);
    tick();
    EXPECT_EQ(game.board.at(4, 0), right);
    EXPECT_TRUE(game.board.guardRingIsClear());
}

TEST_F(SettlingTest, ABubbleUnderAnEmptyCellIsDrawnEmptyInTheTickThatEmptiesIt)
{
    game.board = withColumn(3, "971");
    tick();
    EXPECT_EQ(game.board.at(3, 1), 9);
    // Column 3 and row 1 cell centres at 16 pixels a cell: x = 3 * 16 + 8 = 56, y = 16 + 8 = 24.
    EXPECT_EQ(frame.pixel(3 * 16 + 8, 16 + 8), rgb(0, 90, 0)); // the picture, in this very frame
}

TEST_F(SettlingTest, AMovingBubbleIsDrawnAtItsOldPlace)
{
    options.texturesOff = true;
    // With textures off, each cell is a flat colour, so the pixel checks can name exact colours.
    game.board = withColumn(3, "27");
    tick();
    EXPECT_EQ(columnOf(game.board, 3, 2), "72");
    EXPECT_EQ(frame.pixel(3 * 16 + 8, 8), rgb(255, 255, 0)); // row 0 still shows the yellow
    EXPECT_EQ(frame.pixel(3 * 16 + 8, 24), kBlack);          // row 1 still shows the bubble
}

TEST_F(SettlingTest, StrangeCodesOnlyMoveWhenABubblePassesThem)
{
    game.board = withColumn(0, "9");
    // Column 3 becomes 42, 7, -3 from the top. After one tick the 7 has risen past the 42 and the
    // -3 below it has stayed where it was.
    game.board.set(3, 0, 42);
    game.board.set(3, 1, 7);
    game.board.set(3, 2, -3);
    tick();
    EXPECT_EQ(game.board.at(3, 0), 7);
    EXPECT_EQ(game.board.at(3, 1), 42);
    EXPECT_EQ(game.board.at(3, 2), -3);
}

} // namespace
} // namespace lumera
