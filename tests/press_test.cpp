/*
 * Checks pressing on the board through GameCore, which takes pixel positions as the window passes
 * them, and through the board's own leftPress and rightPress, which take cells. Boards come from
 * text, one digit per cell, with the fill code in every cell the text leaves out. The cases show a
 * grid of 32 x 32 cells of 16 pixels each. A left press turns a group of two or more same-coloured
 * cells into bubbles (7), scores the group size squared and queues a floating message with the
 * size. A right press measures that same score into a preview without touching the board.
 */
#include <gtest/gtest.h>

#include <climits>

#include <optional>

#include "board/press.h"
#include "core/game_core.h"

namespace lumera {
namespace {

// Only the board and colour count are set; every other field of Game keeps its default.
Game gameWith(const std::string& board, CellCode fill, std::int32_t colourCount = 6)
{
    Game game;
    game.board = Board::fromText(board, fill);
    game.colourCount = colourCount;
    return game;
}

// A headless core on a board in its text form: presses at pixels of the
// frame, as the window hands them on.
struct CoreOn {
    CoreOn(const std::string& board, CellCode fill, std::int32_t colourCount = 6)
    {
        core.game() = gameWith(board, fill, colourCount);
    }
    GameCore core{GameFiles{}};
};

// A slot counts as busy when its value is nonzero.
int busySlots(const FloatingMessages& messages)
{
    int busy = 0;
    for (const FloatingMessage& m : messages) busy += m.value != 0;
    return busy;
}

struct RefusedPress {
    const char* name;
    std::string board;
    CellCode fill;
    std::int32_t colourCount;
    std::int32_t x, y;
};

void PrintTo(const RefusedPress& c, std::ostream* os) { *os << c.name; }

class PressRefused : public ::testing::TestWithParam<RefusedPress> {};

// A refused left press must leave board and score untouched and queue no message; the right press
// still records the pressed pixel, but with a value of 0.
TEST_P(PressRefused, ChangesNothingAndPreviewsZero)
{
    const RefusedPress& c = GetParam();
    CoreOn on(c.board, c.fill, c.colourCount);
    GameCore& core = on.core;
    Game& game = core.game();
    game.score = 7;
    const Game before = game;
    core.leftPress(c.x, c.y);
    EXPECT_EQ(game.board, before.board);
    EXPECT_EQ(game.score, 7);
    EXPECT_EQ(busySlots(core.tickState().messages), 0);
    core.rightPress(c.x, c.y);
    EXPECT_EQ(core.rightButtonPreview().value, 0);
    EXPECT_EQ(core.rightButtonPreview().x, c.x);
    EXPECT_EQ(core.rightButtonPreview().y, c.y);
}

// Pixel (5, 5) is cell (0, 0). LoneCell's 1 has only 2s beside it; 7, 8 and 9 are a bubble, a
// blinking bubble and an empty cell; a colour count of 0 refuses any press; and 512 is one pixel
// past 32 cells of 16 pixels.
INSTANTIATE_TEST_SUITE_P(
    Presses, PressRefused,
    ::testing::Values(RefusedPress{"LoneCell", "12\n21", 3, 6, 5, 5},
                      RefusedPress{"NoColourCountYet", "", 1, 0, 100, 100},
                      RefusedPress{"Bubble", "77", 3, 6, 5, 5},
                      RefusedPress{"BlinkingBubble", "88", 3, 6, 5, 5},
                      RefusedPress{"EmptyCell", "99", 3, 6, 5, 5},
                      RefusedPress{"StatusPanel", "", 1, 6, 512, 5},
                      RefusedPress{"BelowTheBoard", "", 1, 6, 5, 512},
                      RefusedPress{"LeftOfTheWindow", "", 1, 6, -1, 5},
                      RefusedPress{"FarAway", "", 1, 6, INT_MAX, INT_MIN}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Press, APairBecomesTwoBubblesScoresFourAndQueuesTheSize)
{
    CoreOn on("12\n13", 3);
    GameCore& core = on.core;
    Game& game = core.game();
    core.leftPress(3, 21); // on (0, 1), the lower of the two 1s
    EXPECT_EQ(game.board, Board::fromText("72\n73", 3));
    // Two cells score 2 x 2 = 4; the fill's 3s and the 3 next to them form another group and stay.
    EXPECT_EQ(game.score, 4);
    // The first free slot gets the group size at the press pixel, with blink 1 and life 20.
    EXPECT_EQ(core.tickState().messages[0].value, 2);
    EXPECT_EQ(core.tickState().messages[0].x, 3);
    EXPECT_EQ(core.tickState().messages[0].y, 21);
    EXPECT_EQ(core.tickState().messages[0].blink, 1);
    EXPECT_EQ(core.tickState().messages[0].life, 20);
    EXPECT_EQ(busySlots(core.tickState().messages), 1);
}

TEST(Press, RightPressShowsWhatTheLeftPressThenScores)
{
    CoreOn on("1122\n1222\n3333", 3);
    GameCore& core = on.core;
    Game& game = core.game();
    // Pixel (40, 5) is column 2, row 0, a 2. Its group is two cells of row 0 and three of row 1,
    // so the preview is 5 x 5 = 25.
    core.rightPress(40, 5);
    EXPECT_EQ(core.rightButtonPreview().value, 25);
    EXPECT_EQ(game.board, Board::fromText("1122\n1222\n3333", 3));
    // Release clears the whole preview, its position included.
    core.release();
    EXPECT_EQ(core.rightButtonPreview().value, 0);
    EXPECT_EQ(core.rightButtonPreview().x, 0);
    EXPECT_EQ(core.rightButtonPreview().y, 0);
    core.rightPress(40, 5);
    core.leftPress(40, 5);
    EXPECT_EQ(game.score, core.rightButtonPreview().value);
}

TEST(Press, AOneColourBoardGoesInOnePress)
{
    CoreOn on("", 4, 1);
    GameCore& core = on.core;
    Game& game = core.game();
    core.leftPress(511, 511); // column 31, row 31
    // All 1024 cells form one group: 1024 x 1024 = 1048576.
    EXPECT_EQ(game.score, 1048576);
    EXPECT_EQ(core.tickState().messages[0].value, 1024);
    EXPECT_EQ(game.board, Board::fromText("", 7));
    EXPECT_TRUE(game.board.guardRingIsClear());
}

TEST(Press, WithAllSlotsBusyTheScoreStillGrowsAndFreedSlotsFillLowestFirst)
{
    CoreOn on("", 2);
    GameCore& core = on.core;
    Game& game = core.game();
    for (FloatingMessage& m : core.tickState().messages) m.value = 3;
    Board board = Board::fromText("11\n22\n33", 4);
    game.board = board;
    core.leftPress(1, 1);
    EXPECT_EQ(game.score, 4);
    // Every slot was busy before the press and 51 are busy after, so there are 51 slots and a
    // press with none free still scores.
    EXPECT_EQ(busySlots(core.tickState().messages), 51);
    core.tickState().messages[40].value = 0;
    core.tickState().messages[7].value = 0;
    // Pressing the 2s of row 1 after freeing slots 40 and 7 must fill 7, the lower one.
    core.leftPress(1, 17);
    EXPECT_EQ(core.tickState().messages[7].value, 2);
    EXPECT_EQ(core.tickState().messages[40].value, 0);
}

TEST(Press, TheScoreWrapsLikeA32BitNumber)
{
    CoreOn on("11", 3);
    GameCore& core = on.core;
    Game& game = core.game();
    game.score = INT_MAX;
    core.leftPress(1, 1);
    // INT_MAX + 4 is 2^31 + 3, which wraps to -2^31 + 3.
    EXPECT_EQ(game.score, INT_MIN + 3);
}

// The board's own presses work in cells and say what they did.
TEST(PressOnCells, SayWhatTheyDidAndTouchNothingWhenRefused)
{
    // PressOutcome pairs group size with points: the three 1s at the top left give {3, 9}. A lone
    // cell, no cell at all and a guard-ring cell at -1 each give {0, 0} and leave board and score
    // as they were.
    const struct {
        const char* name;
        std::optional<Cell> cell;
        PressOutcome outcome;
        const char* after;
    } rows[] = {
        {"a group of three", Cell{0, 0}, {3, 9}, "7722\n7233"},
        {"a lone cell", Cell{1, 1}, {0, 0}, "1122\n1233"},
        {"off the field", std::nullopt, {0, 0}, "1122\n1233"},
        {"the guard ring", Cell{-1, 0}, {0, 0}, "1122\n1233"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Game game = gameWith("1122\n1233", 4);
        game.score = 5;
        EXPECT_EQ(rightPress(game, row.cell), row.outcome);
        EXPECT_EQ(game.board, Board::fromText("1122\n1233", 4)); // measuring changes nothing
        EXPECT_EQ(leftPress(game, row.cell), row.outcome);
        EXPECT_EQ(game.board, Board::fromText(row.after, 4));
        EXPECT_EQ(game.score, 5 + row.outcome.points);
    }
}

} // namespace
} // namespace lumera
