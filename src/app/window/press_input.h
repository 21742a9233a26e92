#pragma once

#include <QPoint>
#include <QPointF>
#include <functional>

class QKeyEvent;
class QMouseEvent;

namespace lumera {

// What a component does with a press on it: the button and the pixel.
using PressHandler = std::function<void(Qt::MouseButton, int x, int y)>;

// The pixel a pointer position falls in. Under display scaling positions
// come with fractions; the pixel is the one they lie inside, so they are
// truncated toward it, never rounded to a neighbour.
QPoint pixelUnder(const QPointF& position);

// Hands a press or release to the handler, if one is set: at `at`, or at
// the pixel under the pointer of the event.
void reportPress(const PressHandler& handler, Qt::MouseButton button, QPoint at);
void reportPress(const PressHandler& handler, const QMouseEvent& event);

// Return, Enter and Space do on a control what a left press on it does.
bool isPressKey(const QKeyEvent& event);

} // namespace lumera
