/*
 * Runs one tick over the board column by column, top to bottom within each column. It then
 * collapses the columns and draws the floating messages and the status panel over the result.
 */
#include "tick/tick.h"

#include "board/settling.h"
#include "tick/cell_rendering.h"
#include "tick/floating_messages.h"
#include "tick/frame_geometry.h"
#include "tick/status_panel.h"

namespace lumera {

void runTick(Game& game, TickState& state, const RightButtonPreview& preview, const Options& options,
             const FrameTargets& targets)
{
    state.tally.fill(0);
    constexpr int kCell = geometry::kCellPixels;
    for (int x = 0; x < Board::kSize; ++x) {
        for (int y = 0; y < Board::kSize; ++y) {
            // The same cell of the next column is drawn 32 cells from now.
            targets.frame.prefetchForWriting({(x + 1) * kCell, y * kCell, (x + 2) * kCell + 1, (y + 1) * kCell + 1});
            // Read before blink and settle, so the brush and the tally follow the board as the
            // tick found it, while the drawing shows it settled.
            const CellCode startCode = game.board.at(x, y);
            chooseBrush(targets.frame, startCode);
            countCode(state.tally, startCode);
            blinkCell(game.board, options, x, y);
            settleCell(game.board, options, x, y);
            drawCell(targets, game.board, options, x, y);
        }
    }
    collapseColumns(game.board);
    advanceFloatingMessages(targets.frame, state.messages, options.floatingMessagesOff);
    drawStatusPanel(targets.frame, game, state.tally, preview);
}

} // namespace lumera
