#pragma once

#include <QWidget>

#include "app/window/press_input.h"
#include "board/game.h"
#include "platform/drawing/surface.h"
#include "tick/tick_state.h"

namespace lumera {

// The window's client area. It shows the last frame presented to it (also
// when it is uncovered again) and passes the presses and releases that land
// on it, not on a visible child, to the window's handlers.
//
// A frame that covers the area exactly is shown from its own pixels, not
// copied: copying 1.2 MB at every tick would cost as much as drawing it, and
// the area then holds no pixels of its own. The core writes its frame only
// inside its tick, and the window presents it after every tick that drew, so
// those pixels are always the ones to show.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent);

    // Sets the inner size; what was shown stays in the top left corner.
    void setClientSize(int width, int height);
    // Shows the frame from its top left corner: its pixels replace the
    // shown ones where both lie.
    void present(const Surface& frame);
    // Whether the area shows `frame` as it stands now: false once the area
    // was resized since, or the frame changed since it was copied.
    bool shows(const Surface& frame) const;
    // What a repaint draws.
    const Surface& shown() const { return presented_ ? *presented_ : surface_; }

    void setPressHandler(PressHandler handler) { onPress_ = std::move(handler); }
    void setReleaseHandler(PressHandler handler) { onRelease_ = std::move(handler); }

    // The game whose frames the area shows and the tick's state drawn with
    // it, for whoever reads the board and the panel as text; none until the
    // window names them.
    void setShownGame(const Game& game, const TickState& tickState)
    {
        shownGame_ = &game;
        shownTickState_ = &tickState;
    }
    const Game* shownGame() const { return shownGame_; }
    const TickState* shownTickState() const { return shownTickState_; }
    // Whether a press at the pixel reaches the area: it lies on the area,
    // the area is shown, and no visible part (the overlay panel) covers it.
    bool reaches(QPoint at) const;
    // A left click at the pixel, as the mouse gives one: a press, then a
    // release; nothing where a press would not reach the area.
    void clickAt(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Makes what is shown independent of the presented frame's pixels.
    void keepShownPixels();

    // A frame of another size than the area, copied into it.
    struct CopiedFrame {
        const Surface* frame = nullptr;
        std::uint64_t frameVersion = 0;
        std::uint64_t shownVersion = 0;
    };

    int width_ = 0;
    int height_ = 0;
    Surface surface_; // what is shown while no frame is presented; empty while one is
    const Surface* presented_ = nullptr;
    CopiedFrame copied_;
    PressHandler onPress_;
    PressHandler onRelease_;
    const Game* shownGame_ = nullptr;
    const TickState* shownTickState_ = nullptr;
};

} // namespace lumera
