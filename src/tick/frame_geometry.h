#pragma once

#include <cstdint>
#include <optional>

#include "board/board.h"

// Where the board's cells and the status panel lie on the frame a tick
// draws, in pixels. No toolkit types: the core and the window use it too.
namespace lumera::geometry {

struct Size {
    int width;
    int height;
};

// The board: 32 x 32 cells of 16 pixels from the frame's top left.
inline constexpr int kCellPixels = 16;
inline constexpr int kBoardPixels = Board::kSize * kCellPixels;

// The frame: the board, then the status panel to its right.
inline constexpr Size kFrame{600, kBoardPixels};
inline constexpr int kPanelLeft = kBoardPixels;
// The black square a new random board and the status panel are cleared
// with reaches below the frame, which clips it.
inline constexpr int kClearedBottom = 600;

// Where a cell lies on the frame, the cell under a pixel, and the pixel a
// press on the cell lands on: everything that turns cells into pixels and
// back (a press, the keyboard's cursor, what assistive technology is told)
// takes them from here.
struct Point {
    int x;
    int y;
};
struct Rect {
    int x;
    int y;
    int width;
    int height;
};

inline constexpr Rect cellRect(Cell cell)
{
    return Rect{cell.x * kCellPixels, cell.y * kCellPixels, kCellPixels, kCellPixels};
}

// The pixel a press on the cell lands on, the first below and right of the
// middle: its press acts on that cell and its score message rises from there.
inline constexpr Point cellCentre(Cell cell)
{
    return Point{cell.x * kCellPixels + kCellPixels / 2, cell.y * kCellPixels + kCellPixels / 2};
}

// The playing cell under a pixel of the frame; none off the board.
inline std::optional<Cell> cellUnder(std::int32_t x, std::int32_t y)
{
    if (x < 0 || y < 0 || x >= kBoardPixels || y >= kBoardPixels) return std::nullopt;
    return Cell{x / kCellPixels, y / kCellPixels};
}

} // namespace lumera::geometry
