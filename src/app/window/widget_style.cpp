/*
 * Converts the game's colours, rectangles and points into Qt values and applies faces and palette
 * colours to widgets.
 */
#include "app/window/widget_style.h"

#include <QWidget>

#include "platform/drawing/font_faces.h"

namespace lumera {

QColor qColour(Colour colour)
{
    const Colour c = resolvedColour(colour);
    // Red is the low byte, green the next, blue the third: 0x0000FF gives red 255.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QRect qRect(const geometry::Rect& rect)
{
    return QRect(rect.x, rect.y, rect.width, rect.height);
}

QPoint qPoint(const geometry::Point& point)
{
    return QPoint(point.x, point.y);
}

QFont pixelFont(const char* face, int pixels, bool bold, bool italic)
{
    QFont font = gameFont(QString::fromUtf8(face), pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void paint(QWidget* widget, QPalette::ColorRole role, Colour colour)
{
    QPalette palette = widget->palette();
    // All covers the active, inactive and disabled groups, so a disabled or unfocused widget keeps
    // the colour.
    palette.setColor(QPalette::All, role, qColour(colour));
    widget->setPalette(palette);
}

} // namespace lumera
