#pragma once

#include <cstdint>

#include "board/board.h"
#include "board/cell_code.h"
#include "platform/files/random.h"

namespace lumera {

// What the board's rules read and change: the board, the score, the colour
// count in play and the random generator that deals. Owned by the game core
// and handed by reference to whatever changes it. A plain value: tests copy
// one, act and compare.
struct Game {
    Board board;
    std::int32_t score = 0;
    std::int32_t colourCount = 0;
    Random random;
    friend bool operator==(const Game&, const Game&) = default;
};

} // namespace lumera
