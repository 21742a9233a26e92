#include "app/window/press_input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QtMath>

namespace lumera {

QPoint pixelUnder(const QPointF& position)
{
    return QPoint(qFloor(position.x()), qFloor(position.y()));
}

void reportPress(const PressHandler& handler, Qt::MouseButton button, QPoint at)
{
    if (handler) handler(button, at.x(), at.y());
}

void reportPress(const PressHandler& handler, const QMouseEvent& event)
{
    reportPress(handler, event.button(), pixelUnder(event.position()));
}

bool isPressKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Space;
}

} // namespace lumera
