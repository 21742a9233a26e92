/*
 * Moves the keyboard's cursor over the board. movedBy turns a key into a target cell that may lie
 * outside the board; takeKey clamps that cell to the board.
 */
#include "app/window/board_cursor.h"

#include <Qt>
#include <algorithm>
#include <optional>

namespace lumera {
namespace {

constexpr int kLast = Board::kSize - 1;

std::optional<Cell> movedBy(int key, Cell from)
{
    switch (key) {
    case Qt::Key_Left: return Cell{from.x - 1, from.y};
    case Qt::Key_Right: return Cell{from.x + 1, from.y};
    case Qt::Key_Up: return Cell{from.x, from.y - 1};
    case Qt::Key_Down: return Cell{from.x, from.y + 1};
    case Qt::Key_Home: return Cell{0, from.y};
    case Qt::Key_End: return Cell{kLast, from.y};
    case Qt::Key_PageUp: return Cell{from.x, 0};
    case Qt::Key_PageDown: return Cell{from.x, kLast};
    default: return std::nullopt;
    }
}

} // namespace

bool BoardCursor::takeKey(int key)
{
    const std::optional<Cell> moved = movedBy(key, cell_);
    if (!moved) return false;
    // Clamping stops the cursor at the edge: Left at x 0 gives -1, which is clamped back to 0. The
    // first key only shows the cursor and keeps its cell.
    if (shown_) cell_ = Cell{std::clamp(moved->x, 0, kLast), std::clamp(moved->y, 0, kLast)};
    shown_ = true;
    return true;
}

} // namespace lumera
