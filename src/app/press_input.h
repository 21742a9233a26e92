#pragma once

#include <QPoint>
#include <QPointF>
#include <functional>

class QKeyEvent;

namespace lumera {

// What a component does with a press on it: the button and the pixel.
using PressHandler = std::function<void(Qt::MouseButton, int x, int y)>;

// The pixel a pointer position falls in. Under display scaling positions
// come with fractions; the pixel is the one they lie inside, so they are
// truncated toward it, never rounded to a neighbour.
QPoint pixelUnder(const QPointF& position);

// Return, Enter and Space do on a control what a left press on it does.
bool isPressKey(const QKeyEvent& event);

} // namespace lumera
