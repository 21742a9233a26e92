#pragma once

#include <QWidget>

#include "app/window/press_input.h"
#include "core/picture_component.h"

namespace lumera {

// A visible picture component: shows its picture unscaled at its top left
// corner, clipped to its size, and reports presses. Tab reaches it (a press
// does not give it the focus, so the mouse sees no change), and a press key
// on it presses it; while it has the focus a focus frame
// shows where the keyboard is.
class PictureView : public QWidget {
public:
    PictureView(QWidget* parent, PictureComponent& picture);
    void setPressHandler(PressHandler handler) { onPress_ = std::move(handler); }
    // A press, as the mouse and the press keys give one.
    void press() { onPress_(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PictureComponent& picture_;
    PressHandler onPress_ = [] {};
};

} // namespace lumera
