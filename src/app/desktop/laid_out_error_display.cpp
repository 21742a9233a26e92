/*
 * Lays the error box out with adjustSize, then paints it into a discarded pixmap through grab,
 * never showing it.
 */
#include "app/desktop/laid_out_error_display.h"

#include "app/desktop/message_box_error_display.h"

namespace lumera {

void LaidOutErrorDisplay::show(const std::string& text)
{
    const auto box = makeErrorBox(text);
    box->adjustSize();
    box->grab();
}

} // namespace lumera
