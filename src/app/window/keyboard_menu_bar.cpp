/*
 * Lets the base draw the bar, then draws the current title over it again, sunken, while the bar
 * has the keyboard.
 */
#include "app/window/keyboard_menu_bar.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace lumera {

void KeyboardMenuBar::paintEvent(QPaintEvent* event)
{
    QMenuBar::paintEvent(event);
    QAction* current = activeAction();
    if (!hasFocus() || current == nullptr) return;
    // With the title's menu open, the style already marks the title, so nothing more is drawn.
    if (current->menu() != nullptr && current->menu()->isVisible()) return;
    QStyleOptionMenuItem option;
    initStyleOption(&option, current);
    option.rect = actionGeometry(current);
    option.state |= QStyle::State_Sunken;
    QPainter painter(this);
    style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, this);
}

} // namespace lumera
