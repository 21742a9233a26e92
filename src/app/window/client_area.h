#pragma once

#include <QWidget>

#include <functional>

#include "app/window/board_cursor.h"
#include "app/window/board_presses.h"
#include "platform/drawing/surface.h"

namespace lumera {

// The window's client area. It shows the last frame presented to it (also
// when it is uncovered again) and sends the presses and releases that land
// on it, not on a visible child, to the board's presses (the window).
//
// It is the board's place in the keyboard's order too. While nothing lies
// over the board, the cursor keys show and move the keyboard's cursor,
// drawn over the frame on its cell's outer two pixels; Space and Return
// press the cursor's cell as a left click at its centre does, and Shift
// held down shows the right button's preview there (the board's presses are
// the same a mouse gives). A press of any mouse button hides the
// cursor until the next cursor key.
//
// Until a frame is shown the area is the button face colour, drawn as such.
// A frame that covers the area exactly is shown from its own pixels, not
// copied: copying 1.2 MB at every tick would cost as much as drawing it, and
// the area then holds no pixels of its own. The core writes its frame only
// inside its tick, and the window presents it after every tick that drew, so
// those pixels are always the ones to show.
class ClientArea : public QWidget {
public:
    ClientArea(QWidget* parent, BoardPresses& presses);

    // Sets the inner size; what was shown stays in the top left corner.
    void setClientSize(int width, int height);
    // Shows the frame from its top left corner: its pixels replace the
    // shown ones where both lie.
    void present(const Surface& frame);
    // Whether the area shows `frame` as it stands now: false once the area
    // was resized since, or the frame changed since it was copied.
    bool shows(const Surface& frame) const;
    // What a repaint draws.
    const Surface& shown() const;

    // Called when the board takes the keyboard, and when the cursor shows,
    // moves or hides.
    void setKeyboardHandler(std::function<void()> handler) { onKeyboardTaken_ = std::move(handler); }
    void setCursorHandler(std::function<void()> handler) { onCursorMoved_ = std::move(handler); }

    // Whether a press at the pixel reaches the area: it lies on the area,
    // the area is shown, and no visible part (the overlay panel) covers it.
    bool reaches(QPoint at) const;
    // A left click at the pixel, as the mouse gives one: a press, then a
    // release; nothing where a press would not reach the area.
    void clickAt(QPoint at);

    // Whether the board shows, with nothing over it: only then does it take
    // keys and show the cursor.
    bool boardUncovered() const { return isVisible() && !overlaid(); }
    const BoardCursor& cursor() const { return cursor_; }
    // Whether the cursor is drawn now.
    bool cursorDrawn() const { return cursor_.shown() && boardUncovered(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool overlaid() const;
    // Whether the key is the board's: the board shows, no command key is
    // held, and Shift only for a cursor the player sees.
    bool takesKey(const QKeyEvent& event) const;
    void moveCursor(Cell was);
    void showCursor();
    QPoint cursorCentre() const;
    void endKeyPreview();

    // Makes what is shown independent of the presented frame's pixels.
    void keepShownPixels();
    // The area's own pixels, made from the button face when it had none.
    Surface& ownPixels();
    // Nothing shown yet but the button face: no pixels of its own are kept
    // until something else is shown (or asked for), so the start fills none.
    bool plain() const { return !presented_ && surface_.width() == 0; }
    void fillIfPlain() const;

    // A frame of another size than the area, copied into it.
    struct CopiedFrame {
        const Surface* frame = nullptr;
        std::uint64_t frameVersion = 0;
        std::uint64_t shownVersion = 0;
    };

    int width_ = 0;
    int height_ = 0;
    // What is shown while no frame is presented; empty while one is, and
    // while the area is plain (made when first asked for).
    mutable Surface surface_;
    const Surface* presented_ = nullptr;
    CopiedFrame copied_;
    BoardPresses& presses_;
    std::function<void()> onKeyboardTaken_;
    std::function<void()> onCursorMoved_;
    BoardCursor cursor_;
    bool keyPreviewHeld_ = false;
};

} // namespace lumera
