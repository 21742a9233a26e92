#pragma once

#include <array>
#include <cstdint>

#include "board/cell_code.h"

namespace lumera {

// A score message rising over the board; value 0 marks a free slot.
struct FloatingMessage {
    std::int32_t value = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t blink = 0;
    std::int32_t life = 0;
    friend bool operator==(const FloatingMessage&, const FloatingMessage&) = default;
};

constexpr int kFloatingMessageSlots = 51;
using FloatingMessages = std::array<FloatingMessage, kFloatingMessageSlots>;

// Cells of each code 0..6 on the board at the start of the current tick.
using CodeTally = std::array<std::int32_t, kColourCodes>;

// What the tick keeps from one tick to the next besides the game: the
// floating messages it ages and draws, and the tally the status panel shows.
struct TickState {
    FloatingMessages messages{};
    CodeTally tally{};
    friend bool operator==(const TickState&, const TickState&) = default;
};

// The points a right press would bring, shown 12 pixels above where the
// button went down until it is released (then "0" at (0, -12)).
struct RightButtonPreview {
    std::int32_t value = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const RightButtonPreview&, const RightButtonPreview&) = default;
};

} // namespace lumera
