/*
 * Turns pointer positions into pixels and key events into presses.
 */
#include "app/window/press_input.h"

#include <QKeyEvent>
#include <QtMath>

namespace lumera {

QPoint pixelUnder(const QPointF& position)
{
    // qFloor puts 2.7 in pixel 2 and -0.5 in pixel -1.
    return QPoint(qFloor(position.x()), qFloor(position.y()));
}

bool isPressKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Space;
}

} // namespace lumera
