/*
 * Paints a prepared map on the preview through a callback that previewPreparedMap calls once for
 * each cell.
 */
#include "core/map_preview.h"

#include "core/picture_sizes.h"

namespace lumera {

void drawMapPreview(const PreparedMap& map, PictureComponent& preview)
{
    previewPreparedMap(map, [&preview](int x, int y, CellCode code) {
        Surface& surface = preview.surface();
        if (isColourCell(code)) surface.setBrushColour(*fillColour(code));
        // The pen takes the brush's colour, so each square's outline matches its fill.
        surface.setPenColour(surface.brushColour());
        constexpr int kSquare = geometry::kPreviewSquarePixels;
        // Cell (2, 1) covers pixels 8 to 12 across and 4 to 8 down.
        surface.rectangle(kSquare * x, kSquare * y, kSquare * x + kSquare, kSquare * y + kSquare);
    });
}

} // namespace lumera
