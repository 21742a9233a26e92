#pragma once

#include <QPoint>
#include <Qt>

namespace lumera {

// Where the client area sends the presses that reach the board, from the
// mouse, the keyboard's cursor or assistive technology: a button pressed at
// a pixel of the frame, and its release.
class BoardPresses {
public:
    virtual void pressBoard(Qt::MouseButton button, QPoint at) = 0;
    virtual void releaseBoard() = 0;

protected:
    ~BoardPresses() = default;
};

} // namespace lumera
