/*
 * Renders Windows-1251 bytes as two-colour glyph masks and caches them by face and pixel size.
 * GlyphCache::instance holds one map from face and size to SizedFont; font clamps the size,
 * returns an existing entry or makes a new one, and empties the whole map first when it is full.
 * Each SizedFont renders a glyph on first request, keeps it in a 256-slot table indexed by byte,
 * and empties that table when the next glyph would pass its byte budget. Shared pointers keep
 * handed-out fonts and glyphs alive after a cache drops them.
 */
#include "platform/drawing/glyph_cache.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/drawing/font_faces.h"
#include "platform/files/cp1251.h"

namespace lumera {
namespace {

QFont fontOf(const QString& face, int pixelSize)
{
    QFont font = gameFont(face, pixelSize);
    // setStyleStrategy replaces the whole strategy, so NoFontMerging is given again alongside
    // NoAntialias. Pixels therefore come out pure black or white for the threshold below.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

QString characterOf(unsigned char byte)
{
    const char32_t code = cp1251ToUnicode(byte);
    return QString::fromUcs4(&code, 1);
}

} // namespace

SizedFont::SizedFont(const QString& face, int pixelSize) : face_(face), pixelSize_(pixelSize)
{
    const QFontMetrics metrics(fontOf(face_, pixelSize_));
    ascent_ = metrics.ascent();
    // The cell height is ascent plus descent, with no leading.
    cellHeight_ = metrics.ascent() + metrics.descent();
}

std::shared_ptr<const Glyph> SizedFont::glyph(unsigned char byte)
{
    auto& slot = glyphs_[byte];
    if (slot) return slot;
    auto made = std::make_shared<const Glyph>(render(byte));
    // Every glyph of this font is dropped, not just one, and the count restarts at zero before the
    // new glyph is counted.
    if (bytes_ + bytesOf(*made) > kMaxBytes) {
        for (auto& other : glyphs_) other.reset();
        bytes_ = 0;
    }
    bytes_ += bytesOf(*made);
    slot = std::move(made);
    return slot;
}

Glyph SizedFont::render(unsigned char byte) const
{
    const QFont font = fontOf(face_, pixelSize_);
    const QFontMetrics metrics(font);
    const QString character = characterOf(byte);
    Glyph glyph;
    glyph.advance = metrics.horizontalAdvance(character);
    // Control bytes keep only their advance, with a zero-sized mask and no ink.
    if (byte < 0x20 || byte == 0x7F) return glyph; // control bytes draw no ink

    // Render with a generous margin: bounding boxes of hinted glyphs are not
    // always exact, and italic or accented shapes reach past their cell.
    const QRect bounds = metrics.boundingRect(character);
    // A 16-pixel font gets a margin of 4 pixels.
    const int margin = 2 + pixelSize_ / 8;
    const int originX = std::max(0, -bounds.left()) + margin;
    // The baseline sits low enough for both the ascent and any ink above it. For example, ascent
    // 12, a bounds top of -14 and margin 4 give originY 18.
    const int originY = std::max(ascent_, -bounds.top()) + margin;
    const int canvasWidth = originX + std::max(glyph.advance, bounds.right() + 1) + margin;
    const int canvasHeight = originY + std::max(cellHeight_ - ascent_, bounds.bottom() + 1) + margin;
    QImage canvas(canvasWidth, canvasHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(originX, originY), character);
    }

    int minX = canvasWidth, minY = canvasHeight, maxX = -1, maxY = -1;
    for (int y = 0; y < canvasHeight; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvasWidth; ++x) {
            // White text on a black canvas makes green at or above 128 mark ink.
            if (qGreen(line[x]) < 128) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // A character that draws nothing keeps only its advance.
    if (maxX < 0) return glyph;
    glyph.left = minX - originX;
    // The box's top lies at originY - ascent_ on the canvas. With originY 18 and ascent 12 that is
    // row 6, so ink starting on row 8 gets a top of 2.
    glyph.top = minY - (originY - ascent_);
    glyph.width = maxX - minX + 1;
    glyph.height = maxY - minY + 1;
    glyph.ink.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
    for (int y = 0; y < glyph.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(minY + y));
        for (int x = 0; x < glyph.width; ++x)
            glyph.ink[static_cast<std::size_t>(y * glyph.width + x)] = qGreen(line[minX + x]) >= 128 ? 1 : 0;
    }
    return glyph;
}

GlyphCache::GlyphCache() = default;

GlyphCache& GlyphCache::instance()
{
    static GlyphCache cache;
    return cache;
}

std::shared_ptr<SizedFont> GlyphCache::font(const QString& face, int pixelSize)
{
    // Sizes below 1 become 1, and anything above kMaxPixelSize shares the kMaxPixelSize entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = std::make_pair(face, pixelSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    // Reaching either limit clears every font, not just one. The byte total is taken before the
    // new font is added.
    if (fonts_.size() >= kMaxSizes || bytes() >= kMaxBytes) fonts_.clear();
    auto inserted = fonts_.emplace(key, std::make_shared<SizedFont>(face, pixelSize));
    return inserted.first->second;
}

std::size_t GlyphCache::bytes() const
{
    std::size_t total = 0;
    // Each call walks all fonts and sums their own counters.
    for (const auto& entry : fonts_) total += entry.second->bytes();
    return total;
}

} // namespace lumera
