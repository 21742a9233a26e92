#pragma once

#include <QMenuBar>

namespace lumera {

// The menu bar, which also shows which title has the keyboard. Styles that
// take Alt to the bar (Fusion, Windows) give it the keyboard with the first
// title current, but Fusion draws a current title apart only while its menu
// is open, so the player saw no response to Alt at all. While the bar has
// the keyboard and no menu is open, its current title is drawn as when its
// menu is open, which every style shows. A title under the mouse is drawn as
// the style draws it.
class KeyboardMenuBar : public QMenuBar {
public:
    explicit KeyboardMenuBar(QWidget* parent) : QMenuBar(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lumera
