#pragma once

#include <QPoint>
#include <QPointF>
#include <functional>

class QKeyEvent;

namespace lumera {

// What a pressed part of the overlay runs: the map list's and the
// preview's presses, whichever button and wherever on the part.
using PressHandler = std::function<void()>;

// The pixel a pointer position falls in. Under display scaling positions
// come with fractions; the pixel is the one they lie inside, so they are
// truncated toward it, never rounded to a neighbour.
QPoint pixelUnder(const QPointF& position);

// Return, Enter and Space do on a control what a left press on it does.
bool isPressKey(const QKeyEvent& event);

} // namespace lumera
