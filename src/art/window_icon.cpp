#include "art/window_icon.h"

#include <QImage>
#include <QPixmap>

#include "art/window_icon_pixels.h"

namespace lumera {

QIcon windowIcon32()
{
    static_assert(std::size(kWindowIconPixels) == kWindowIconSize * kWindowIconSize);
    // Read in place: the pixels last as long as the program.
    const QImage icon(reinterpret_cast<const uchar*>(kWindowIconPixels), kWindowIconSize, kWindowIconSize,
                      QImage::Format_RGB32);
    return QIcon(QPixmap::fromImage(icon));
}

} // namespace lumera
