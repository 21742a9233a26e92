#pragma once

#include <QFont>
#include <QPalette>
#include <QRect>

#include "app/window/window_geometry.h"
#include "platform/drawing/colour.h"

class QWidget;

// How the window's widgets take the game's colours, faces and rectangles.
namespace lumera {

QColor qColour(Colour colour);
QRect qRect(const geometry::Rect& rect);
QPoint qPoint(const geometry::Point& point);
// The game's face at a pixel size.
QFont pixelFont(const char* face, int pixels, bool bold = false, bool italic = false);
// Sets one colour role of a widget's palette, in every colour group.
void paint(QWidget* widget, QPalette::ColorRole role, Colour colour);

} // namespace lumera
