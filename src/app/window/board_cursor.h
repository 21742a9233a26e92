#pragma once

#include "board/board.h"

namespace lumera {

// The keyboard's cursor on the board: one cell, hidden until the player
// first moves it. The first cursor key shows it where it was (the top left
// cell at first); later ones move it: an arrow by one cell, Home and End to
// the ends of its row, Page Up and Page Down to the ends of its column. It
// never wraps.
class BoardCursor {
public:
    // Takes a cursor key (a Qt::Key); false for any other key, which leaves
    // the cursor as it was.
    bool takeKey(int key);
    void show() { shown_ = true; }
    void hide() { shown_ = false; }

    bool shown() const { return shown_; }
    Cell cell() const { return cell_; }

private:
    Cell cell_{0, 0};
    bool shown_ = false;
};

} // namespace lumera
