#pragma once

#include <cstdint>

#include "board/board.h"
#include "tick/tick_state.h"

namespace lumera {

// What the last tick that drew showed: the board, the colour count, the
// score and the status panel's counts. Whoever reads the game as the player
// sees it (assistive technology) reads this, not the game itself, which a
// press changes before the next tick shows it. `ticksDrawn` counts the
// ticks that drew, so a reader can tell a new one from one it has seen.
struct DrawnPosition {
    Board board;
    std::int32_t colourCount = 0;
    std::int32_t score = 0;
    CodeTally tally{};
    std::uint64_t ticksDrawn = 0;
};

} // namespace lumera
