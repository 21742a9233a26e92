#pragma once

#include "board/game.h"
#include "board/options.h"
#include "tick/frame_targets.h"
#include "tick/tick_state.h"

namespace lumera {

// One tick of the game, after the menu refresh and before the frame is shown:
// the tally reset, the board pass (brush and count, blink and settle, draw)
// and the column collapse, then the floating messages and the status panel
// (with the right button's preview). It settles the board and writes its
// own state; it reads the score, the colour count, the preview, the options
// and the pictures. Runs headless; allocates nothing.
void runTick(Game& game, TickState& state, const RightButtonPreview& preview, const Options& options,
             const FrameTargets& targets);

} // namespace lumera
