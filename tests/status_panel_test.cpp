/*
 * Checks drawStatusPanel on a grey 600 by 512 frame. The black strip from x 512 holds one white
 * 7-point line per colour, 16 pixels apart, then the score line. The preview number is drawn above
 * the pointer. One test draws an expected frame with the same text calls and compares it pixel for
 * pixel. A second fixture runs whole ticks to check the strip outline against the board pass. A
 * last test compares glyph bitmaps at several sizes so that no two characters of the panel share a
 * shape.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <vector>

#include "platform/drawing/glyph_cache.h"
#include "platform/drawing/surface.h"
#include "platform/files/cp1251.h"
#include "tick/status_panel.h"
#include "tick_targets.h"

namespace lumera {
namespace {

// Background colour that the panel never draws, so any grey pixel was left untouched.
constexpr Colour kGrey = rgb(128, 128, 128);

// The rows of the panel strip that hold white text.
std::set<int> rowsWithText(const Surface& frame)
{
    std::set<int> rows;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 512; x < 600; ++x)
            if (frame.pixel(x, y) == kWhite) rows.insert(y);
    return rows;
}

// Two checks: every text row must fall in some band [top, top + lineHeight), and every band must
// hold a text row. With no tops, only a frame without text passes.
bool textWithin(const std::set<int>& rows, const std::vector<int>& lineTops, int lineHeight)
{
    for (int row : rows) {
        bool inALine = false;
        for (int top : lineTops) inALine = inALine || (row >= top && row < top + lineHeight);
        if (!inALine) return false;
    }
    for (int top : lineTops)
        if (rows.lower_bound(top) == rows.end() || *rows.lower_bound(top) >= top + lineHeight) return false;
    return true;
}

class StatusPanelTest : public ::testing::Test {
protected:
    StatusPanelTest() : frame(600, 512, kGrey)
    {
        tally = CodeTally{0, 17, 300, 5, 0, 0, 0};
        game.score = 1048576;
        frame.setFontSize(7);
        // The band height is the measured height of "0" at 7 points.
        lineHeight = frame.textHeight("0");
        preview.x = 0;
        preview.y = 0;
    }

    Game game;
    CodeTally tally{};
    RightButtonPreview preview;
    Surface frame;
    int lineHeight = 0;
};

struct PanelLines {
    std::int32_t colourCount;
    std::vector<int> lineTops;
};

void PrintTo(const PanelLines& c, std::ostream* os) { *os << "ColourCount " << c.colourCount; }

class StatusPanelLines : public StatusPanelTest, public ::testing::WithParamInterface<PanelLines> {};

TEST_P(StatusPanelLines, ShowOneLinePerColourThenThePoints)
{
    game.colourCount = GetParam().colourCount;
    drawStatusPanel(frame, game, tally, preview);
    EXPECT_TRUE(textWithin(rowsWithText(frame), GetParam().lineTops, lineHeight));
    // Column 560 is never grey in any row, so the strip covers the full height; pixel (511, 300)
    // staying grey shows the panel starts at 512.
    for (int y = 0; y < 512; ++y) ASSERT_NE(frame.pixel(560, y), kGrey) << y; // the strip is all panel
    EXPECT_EQ(frame.pixel(511, 300), kGrey);
}

INSTANTIATE_TEST_SUITE_P(Counts, StatusPanelLines,
                         ::testing::Values(PanelLines{0, {0}}, PanelLines{3, {0, 16, 32, 48}},
                                           PanelLines{6, {0, 16, 32, 48, 64, 80, 96}},
                                           PanelLines{9, {0, 16, 32, 48, 64, 80, 144}},
                                           PanelLines{-1, {}}, PanelLines{INT_MAX, {0, 16, 32, 48, 64, 80}}));

TEST_F(StatusPanelTest, PanelTextIsWhiteSevenPointsOnBlack)
{
    game.colourCount = 3;
    drawStatusPanel(frame, game, tally, preview);
    std::set<Colour> colours;
    for (int y = 0; y < 512; ++y)
        for (int x = 513; x < 599; ++x) colours.insert(frame.pixel(x, y));
    EXPECT_EQ(colours, (std::set<Colour>{kBlack, kWhite}));
    EXPECT_EQ(frame.fontSize(), 7);
    EXPECT_EQ(frame.fontColour(), kWhite);
    EXPECT_EQ(frame.brushColour(), kBlack);
}

// The panel's words, counts, score and preview, written out here and drawn
// with the same text routine on a reference frame: the two must agree pixel
// for pixel, so a wrong label, count or order shows.
TEST_F(StatusPanelTest, WritesTheLabelsCountsScoreAndPreview)
{
    game.colourCount = 6;
    // Index 0 holds 9, but the labels start at code 1, so that 9 never shows in the panel.
    tally = CodeTally{9, 1, 22, 333, 4444, 0, 1024};
    game.score = 987654;
    preview.value = 49;
    preview.x = 200;
    preview.y = 100;
    drawStatusPanel(frame, game, tally, preview);

    Surface expected(600, 512, kGrey);
    expected.setPenColour(kBlack);
    expected.setBrushColour(kBlack);
    expected.fill({512, 0, 600, 512}, kBlack);
    expected.setFontSize(7);
    expected.setFontColour(kWhite);
    const char* lines[] = {"Красный=1", "Желтый=22", "Синий=333", "Зеленый=4444", "Розовый=0", "Голубой=1024",
                           "Очки=987654"};
    int top = 0;
    for (const char* line : lines) {
        // drawText is given CP1251 bytes, so each UTF-8 label is converted first.
        expected.drawText(512, top, utf8ToCp1251(line));
        top += 16;
    }
    // The preview is drawn 12 pixels above the pointer: y 100 becomes 88.
    expected.drawText(200, 88, "49");
    EXPECT_EQ(frame.image(), expected.image());
}

TEST_F(StatusPanelTest, ThePreviewStandsTwelvePixelsAboveThePointer)
{
    preview.value = 4;
    preview.x = 100;
    preview.y = 300;
    drawStatusPanel(frame, game, tally, preview);
    // Ink starts exactly at (100, 288), with grey to its left and above.
    EXPECT_EQ(frame.pixel(100, 288), kBlack);
    EXPECT_EQ(frame.pixel(99, 288), kGrey);
    EXPECT_EQ(frame.pixel(100, 287), kGrey);
}

TEST_F(StatusPanelTest, AfterAReleaseTheZeroStandsAboveTheFrame)
{
    drawStatusPanel(frame, game, tally, preview);
    // A default preview of 0 at (0, 0) lands at (0, -12), fully above the frame, so row 0 of the
    // board area stays grey.
    for (int x = 0; x < 512; ++x) ASSERT_EQ(frame.pixel(x, 0), kGrey); // "0" at (0, -12) is out of sight
}

// A whole tick on a board of yellow cells; the panel is drawn last.
class StatusPanelOutline : public ::testing::Test, protected testing::TickTargets {
protected:
    StatusPanelOutline()
    {
        // All 1024 cells get code 2, whose flat colour is yellow.
        game.board = Board::fromText("", 2);
        game.colourCount = 2;
    }
};

TEST_F(StatusPanelOutline, TakesThePenTheBoardPassLeft)
{
    options.texturesOff = true;
    tick();
    // With the grid on, the strip's outline is black. With the grid off, it takes the yellow that
    // the last cell, (31, 31), left in the pen. The tally is 32 * 32 = 1024.
    EXPECT_EQ(frame.pixel(512, 300), kBlack);
    options.gridOff = true;
    tick();
    EXPECT_EQ(frame.pixel(512, 300), rgb(255, 255, 0)); // cell (31, 31)'s yellow
    EXPECT_EQ(frame.pixel(599, 300), rgb(255, 255, 0));
    EXPECT_EQ(frame.pixel(598, 0), rgb(255, 255, 0));
    EXPECT_EQ(state.tally[2], 1024);
}

TEST_F(StatusPanelOutline, IsBlackWhenTheLastCellDrewAnEdgeLine)
{
    // An empty last cell draws an edge line, which leaves the pen black for the outline.
    game.board.set(31, 31, 9);
    options.gridOff = true;
    tick();
    EXPECT_EQ(frame.pixel(512, 300), kBlack);
}

// Every character of the panel's texts keeps its own shape at the panel's
// 7 points, so no word reads as another ("и" drawn as "н" made "Синий" read
// "Снннй"); so do the digits of the floating messages at the sizes from the
// panel's up, where a message is large enough to read at all.
TEST(PanelGlyphs, EveryCharacterHasABitmapOfItsOwn)
{
    // The key for each distinct character is its ink plus width, height, left and top, each cut to
    // one byte. A repeated key adds "a=b " in UTF-8, so an empty result means no clashes.
    const auto distinct = [](const std::string& cp1251Text, std::int32_t points) {
        const auto font = GlyphCache::instance().font(QString::fromUtf8(Surface::kInitialFace.data(),
                                                                       static_cast<qsizetype>(Surface::kInitialFace.size())),
                                                      static_cast<int>(pointsToPixels(points)));
        std::map<std::vector<std::uint8_t>, char> seen;
        std::string clashes;
        for (const char c : std::set<char>(cp1251Text.begin(), cp1251Text.end())) {
            const Glyph& glyph = *font->glyph(static_cast<unsigned char>(c));
            std::vector<std::uint8_t> shape = glyph.ink;
            for (int field : {glyph.width, glyph.height, glyph.left, glyph.top}) shape.push_back(static_cast<std::uint8_t>(field));
            const auto [at, added] = seen.emplace(shape, c);
            if (!added) clashes += cp1251ToUtf8(std::string{at->second, '=', c, ' '});
        }
        return clashes;
    };
    std::string panelText = utf8ToCp1251("Очки=0123456789");
    for (CellCode colour = 1; colour <= kPanelColours; ++colour) panelText += utf8ToCp1251(panelLabel(colour));
    EXPECT_EQ(distinct(panelText, 7), "");
    // Digits and "!" must stay distinct at every size from 7 to 40 points.
    for (std::int32_t points = 7; points <= 40; ++points)
        EXPECT_EQ(distinct("0123456789!", points), "") << points << " points";
}

} // namespace
} // namespace lumera
