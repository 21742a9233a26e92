/*
 * Draws the status panel after the board pass. It clears the strip right of the board with a black
 * rectangle outlined by whatever pen the pass left. It then writes a count line for each colour in
 * play from the tick's tally, followed by the score line and the right button's preview value.
 */
#include "tick/status_panel.h"

#include <array>
#include <string>

#include "platform/files/cp1251.h"
#include "platform/files/text_buffer.h"
#include "platform/files/wrapping.h"
#include "tick/frame_geometry.h"

namespace lumera {
namespace {

using geometry::kPanelLeft;
constexpr int kLineHeight = 16;
constexpr std::int32_t kPanelFontPoints = 7;

// The labels in the game's own encoding, converted once.
struct PanelLabels {
    std::array<std::string, kPanelColours + 1> colours; // index = colour 1..6
    std::string score;
};

const PanelLabels& panelLabels()
{
    // Built on first use and kept, so later ticks convert no text; index 0 stays empty.
    static const PanelLabels labels = [] {
        PanelLabels made;
        for (CellCode colour = 1; colour <= kPanelColours; ++colour)
            made.colours[static_cast<std::size_t>(colour)] = utf8ToCp1251(panelLabel(colour));
        made.score = utf8ToCp1251("Очки=");
        return made;
    }();
    return labels;
}

void drawLabelled(Surface& frame, int x, int y, std::string_view label, std::int32_t value)
{
    TextBuffer text;
    text.append(label);
    text.appendNumber(value);
    frame.drawText(x, y, text.view());
}

} // namespace

void drawStatusPanel(Surface& frame, const Game& game, const CodeTally& tally, const RightButtonPreview& preview)
{
    const PanelLabels& labels = panelLabels();
    frame.setFontSize(kPanelFontPoints);
    frame.setBrushColour(kBlack);
    frame.rectangle(kPanelLeft, 0, geometry::kFrame.width, geometry::kClearedBottom);
    frame.setFontColour(kWhite);
    for (CellCode colour = 1; colour <= kPanelColours; ++colour) {
        // Lines stop at the game's colour count or at kPanelColours, whichever comes first.
        if (game.colourCount < colour) break;
        drawLabelled(frame, kPanelLeft, (colour - 1) * kLineHeight, labels.colours[static_cast<std::size_t>(colour)],
                     tally[static_cast<std::size_t>(colour)]);
    }
    // The score goes on the line after the last colour's, so with four colours it lands at y = 64.
    drawLabelled(frame, kPanelLeft, wrappingMultiply(game.colourCount, kLineHeight), labels.score, game.score);
    TextBuffer value;
    value.appendNumber(preview.value);
    frame.drawText(preview.x, wrappingSubtract(preview.y, 12), value.view());
}

} // namespace lumera
