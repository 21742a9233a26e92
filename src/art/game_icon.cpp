/*
 * Describes the icon once as rectangles and circles on a 32-unit grid, built on first use in a
 * function-local static, and renders that one description two ways. The raster path snaps each
 * rectangle edge to whole pixels and draws the circles antialiased at scale; the SVG path writes
 * the grid units as they stand and leaves scaling to the viewer. Both paint the rectangles in
 * order first and the circles over them.
 */
#include "art/game_icon.h"

#include <QPainter>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace lumera {
namespace {

// Grid units per icon side; every coordinate in the description is in these units.
constexpr int kGrid = 32;

struct IconRect {
    int x, y, width, height;
    QColor colour;
};

struct IconCircle {
    double centreX, centreY, radius;
    QColor fill;
    QColor stroke; // invalid: no outline
    double strokeWidth;
};

struct IconDescription {
    std::vector<IconRect> rects;     // painted in order, later over earlier
    std::vector<IconCircle> circles; // painted over the rects, in order
};

// A 16-unit tile: the fill, 2-unit light bands along top and left, then dark bands along bottom
// and right, which come last and so cover the light bands at the bottom-left and top-right
// corners.
void addTile(IconDescription& icon, int x, int y, QColor colour)
{
    const QColor light = colour.lighter(150);
    const QColor dark = colour.darker(170);
    icon.rects.push_back({x, y, 16, 16, colour});
    icon.rects.push_back({x, y, 16, 2, light});
    icon.rects.push_back({x, y, 2, 16, light});
    icon.rects.push_back({x, y + 14, 16, 2, dark});
    icon.rects.push_back({x + 14, y, 2, 16, dark});
}

const IconDescription& description()
{
    // Built once on the first call and shared by both renderers.
    static const IconDescription icon = [] {
        IconDescription made;
        addTile(made, 0, 0, QColor(255, 0, 0));
        addTile(made, 16, 0, QColor(255, 255, 0));
        addTile(made, 0, 16, QColor(0, 0, 255));
        addTile(made, 16, 16, QColor(0, 200, 0));
        // A dark disc with a white outline at the centre, then a small outline-free white
        // highlight up and to its left.
        made.circles.push_back({16, 16, 5.5, QColor(20, 20, 40), QColor(255, 255, 255), 1.5});
        made.circles.push_back({14.5, 14.5, 1.5, QColor(255, 255, 255), QColor(), 0});
        return made;
    }();
    return icon;
}

// A grid line's pixel at `size`: rounding every edge (not every width) keeps
// touching rectangles touching and each at least as wide as its neighbours'
// rounding allows.
// In whole numbers, halves up (every value here is at least 0).
int snapped(int gridPosition, int size)
{
    // The 64-bit product keeps 2 × position × size from overflowing; at size 22, grid 14 lies at
    // 9.625 and lands on pixel 10, grid 16 on exactly 11, and grid 1 at size 16 (0.5) rounds up to
    // 1.
    const std::int64_t doubled = 2 * std::int64_t{gridPosition} * size;
    return static_cast<int>((doubled + kGrid) / (2 * kGrid));
}

// Independent of the locale, which may write a decimal comma.
std::string svgNumber(double value)
{
    std::array<char, 32> text{};
    // to_chars writes the shortest text that reads back as the same double, such as 5.5 or 14.5.
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

std::string svgColour(const QColor& colour)
{
    // HexRgb gives #rrggbb with no alpha.
    return colour.name(QColor::HexRgb).toStdString();
}

} // namespace

QImage gameIconImage(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    // The black never shows: snapped(32, size) equals size, so the four tiles cover the image edge
    // to edge.
    image.fill(Qt::black);
    QPainter painter(&image);
    for (const IconRect& rect : description().rects) {
        const int left = snapped(rect.x, size);
        const int top = snapped(rect.y, size);
        // At size 22 the tile at grid 16 spans pixels 11 to 22, its light band to grid 18 spans 11
        // to 12, and its dark band from grid 30 spans 21 to 22.
        painter.fillRect(left, top, snapped(rect.x + rect.width, size) - left, snapped(rect.y + rect.height, size) - top,
                         rect.colour);
    }
    // Set after the rectangles, so only the circles are smoothed and the tiles' edges stay hard.
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = static_cast<double>(size) / kGrid;
    for (const IconCircle& circle : description().circles) {
        if (circle.stroke.isValid())
            painter.setPen(QPen(circle.stroke, std::max(1.0, circle.strokeWidth * scale)));
        else
            painter.setPen(Qt::NoPen);
        painter.setBrush(circle.fill);
        const double radius = circle.radius * scale;
        // The circle's bounding box in pixels: centre 16 and radius 5.5 at size 64 give a box from
        // 21 to 43.
        painter.drawEllipse(QRectF(circle.centreX * scale - radius, circle.centreY * scale - radius, 2 * radius, 2 * radius));
    }
    return image;
}

std::string gameIconSvg()
{
    const std::string grid = std::to_string(kGrid);
    // The viewBox is the grid itself, so the description's units go in unscaled and the viewer
    // scales them.
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + grid + "\" height=\"" + grid +
                      "\" viewBox=\"0 0 " + grid + " " + grid + "\">\n"
                      "  <g shape-rendering=\"crispEdges\">\n";
    for (const IconRect& rect : description().rects)
        svg += "    <rect x=\"" + std::to_string(rect.x) + "\" y=\"" + std::to_string(rect.y) + "\" width=\"" +
               std::to_string(rect.width) + "\" height=\"" + std::to_string(rect.height) + "\" fill=\"" +
               svgColour(rect.colour) + "\"/>\n";
    // The group closes before the circles, so only the rectangles render crisp, as in the raster
    // where only circles are smoothed.
    svg += "  </g>\n";
    for (const IconCircle& circle : description().circles) {
        // Circle values carry fractions, unlike the whole-number rectangle values written with
        // to_string.
        svg += "  <circle cx=\"" + svgNumber(circle.centreX) + "\" cy=\"" + svgNumber(circle.centreY) + "\" r=\"" +
               svgNumber(circle.radius) + "\" fill=\"" + svgColour(circle.fill) + "\"";
        // An invalid stroke colour writes no stroke attributes, matching NoPen in the raster.
        if (circle.stroke.isValid())
            svg += " stroke=\"" + svgColour(circle.stroke) + "\" stroke-width=\"" + svgNumber(circle.strokeWidth) + "\"";
        svg += "/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace lumera
