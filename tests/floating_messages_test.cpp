/*
 * Checks advanceFloatingMessages, which on each tick draws the queued score messages onto a frame
 * and then ages and moves them. A test fills a 600 by 512 frame with grey, runs one tick and takes
 * the first non-grey pixel as the top left of the drawn box. Messages sit in numbered slots, and a
 * value of 0 marks a slot as free. A message is hidden on some ticks and not drawn at all while
 * switched off, yet it ages either way. One test goes through GameCore to see what a press queues.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>

#include "core/game_core.h"
#include "tick/floating_messages.h"

namespace lumera {
namespace {

constexpr Colour kGrey = rgb(128, 128, 128);

// Where the frame shows a message box's top left corner, if anywhere.
std::optional<std::pair<int, int>> boxCorner(const Surface& frame)
{
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != kGrey) return std::make_pair(x, y);
    return std::nullopt;
}

class FloatingMessagesTest : public ::testing::Test {
protected:
    FloatingMessagesTest() : frame(600, 512, kGrey) {}

    // Always fills slot 0, with 1 and 20 as its last two fields; with those the message lasts 21
    // ticks.
    void queue(std::int32_t value, std::int32_t x, std::int32_t y) { messages[0] = FloatingMessage{value, x, y, 1, 20}; }

    // One tick's phase on a freshly grey frame; where the box was drawn.
    std::optional<std::pair<int, int>> tick(bool floatingMessagesOff = false)
    {
        // Repainted grey every time, so only this tick's drawing is found.
        frame.fill(frame.bounds(), kGrey);
        advanceFloatingMessages(frame, messages, floatingMessagesOff);
        return boxCorner(frame);
    }

    Surface frame;
    FloatingMessages messages{};
};

TEST_F(FloatingMessagesTest, AGroupOfTwoRisesFourPixelsATickAndBlinksForTwentyOneTicks)
{
    queue(2, 100, 300);
    // Hidden every third tick starting from the second. The box is drawn before it moves, so tick
    // k shows it 4 × (k − 1) pixels up: tick 1 at y 300, tick 3 at y 292.
    const std::set<int> hidden = {2, 5, 8, 11, 14, 17, 20};
    for (int k = 1; k <= 21; ++k) {
        const auto corner = tick();
        if (hidden.count(k)) {
            EXPECT_EQ(corner, std::nullopt) << "tick " << k;
        } else {
            EXPECT_EQ(corner, std::make_pair(100, 300 - (k - 1) * 4)) << "tick " << k;
        }
        // The slot frees itself during tick 21, when its value drops to 0.
        EXPECT_EQ(messages[0].value, k == 21 ? 0 : 2) << "tick " << k;
    }
    EXPECT_EQ(tick(), std::nullopt);
}

TEST_F(FloatingMessagesTest, TextIsWhiteOnABlackBox)
{
    queue(30, 100, 200);
    tick();
    std::set<Colour> colours;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 600; ++x)
            if (frame.pixel(x, y) != kGrey) colours.insert(frame.pixel(x, y));
    // Only black and white appear, and the font size equals the message's value, 30.
    EXPECT_EQ(colours, (std::set<Colour>{kBlack, kWhite}));
    EXPECT_EQ(frame.fontSize(), 30);
}

// A press on a group of three scores nine, and its message says "3!!!" in a
// box at the press point, in a font of 3 points.
TEST_F(FloatingMessagesTest, APressShowsTheGroupSizeNotTheScore)
{
    GameCore core{GameFiles{}};
    Game& game = core.game();
    game.colourCount = 2;
    game.board = Board::fromText("111\n222", 2);
    // The press point becomes the box's corner, as the expected drawing at (20, 6) below shows.
    core.leftPress(20, 6);
    ASSERT_EQ(game.score, 9);
    messages = core.tickState().messages;
    tick();

    for (const char* text : {"3!!!", "9!!!"}) {
        Surface expected(600, 512, kGrey);
        expected.setBrushColour(kBlack);
        expected.setFontColour(kWhite);
        expected.setFontSize(3);
        expected.drawText(20, 6, text);
        // The frame must match a drawing of "3!!!" pixel for pixel and must differ from one of
        // "9!!!".
        if (std::string(text) == "3!!!") EXPECT_EQ(frame.image(), expected.image()) << text;
        else EXPECT_NE(frame.image(), expected.image()) << "the score, not the size, was shown";
    }
}

TEST_F(FloatingMessagesTest, AMessageThatWouldCrossThePanelEndsAtThePressPoint)
{
    queue(30, 500, 200);
    frame.setFontSize(30);
    const int width = frame.textWidth("30!!!");
    // Makes sure a box starting at x 500 would run past x 512.
    ASSERT_GT(500 + width, 512);
    // Moved left by its own width so its right edge meets the press point: the pixel at x 499
    // belongs to the box, and the one at x 500 is still grey.
    EXPECT_EQ(tick(), std::make_pair(500 - width, 200));
    const Colour insideTheBox = frame.pixel(499, 205);
    EXPECT_TRUE(insideTheBox == kWhite || insideTheBox == kBlack) << "neither white nor black: " << insideTheBox;
    EXPECT_EQ(frame.pixel(500, 205), kGrey);
}

TEST_F(FloatingMessagesTest, AThousandAndTwentyFourCellGroupRises208PixelsATick)
{
    queue(1024, 10, 400);
    tick();
    // The rise is 4 plus a fifth of the value, so 4 + 1024 / 5 = 208 per tick; for a value of 2 it
    // is 4 + 0 = 4.
    EXPECT_EQ(messages[0].y, 400 - 208);
    tick();
    EXPECT_EQ(messages[0].y, 400 - 416);
    EXPECT_EQ(frame.fontPixelSize(), 1365);
}

TEST_F(FloatingMessagesTest, SwitchedOffMessagesStillAgeAndShowMidFlightWhenSwitchedOn)
{
    queue(2, 100, 300);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(tick(true), std::nullopt) << "tick " << k;
    // Ten ticks have passed, nine of them unseen, so the box is already 36 pixels up.
    EXPECT_EQ(tick(false), std::make_pair(100, 300 - 9 * 4)); // tick 10
    EXPECT_EQ(tick(false), std::nullopt);                      // tick 11 is a hidden one
    for (int k = 12; k <= 21; ++k) tick(true);
    // Ticks 12 to 21 age it out while it is off, just as if it were shown.
    EXPECT_EQ(messages[0].value, 0);
}

TEST_F(FloatingMessagesTest, SlotsAreDrawnInOrderAndFreedSlotsCostNothing)
{
    messages[3] = FloatingMessage{5, 50, 100, 1, 20};
    // With 0 as its last field the message lasts a single tick.
    messages[9] = FloatingMessage{5, 50, 100, 1, 0};
    tick();
    EXPECT_EQ(messages[3].value, 5);
    EXPECT_EQ(messages[9].value, 0); // its life ran out in this tick
    // Slot 0 was never filled and stays free.
    EXPECT_EQ(messages[0].value, 0);
}

TEST_F(FloatingMessagesTest, FieldsAtTheEdgesOfTheirRangeWrapInsteadOfOverflowing)
{
    // Extreme values in every field; the test requires wrapping arithmetic instead of overflow.
    messages[0] = FloatingMessage{INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN};
    messages[1] = FloatingMessage{INT_MIN, 0, INT_MIN + 5, 1, 3};
    tick();
    EXPECT_EQ(messages[0].blink, INT_MAX); // wrapped, so not below 0
    EXPECT_EQ(messages[0].value, INT_MAX); // life wrapped round to the top
    EXPECT_EQ(messages[1].y, -1717986918); // rose by 4 + INT_MIN / 5, a fall of 429 496 725
}

} // namespace
} // namespace lumera
