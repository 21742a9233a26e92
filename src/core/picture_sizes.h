#pragma once

#include "tick/frame_geometry.h"

// The sizes of the core's picture components: as the design makes them,
// and as the game's layout sets them.
namespace lumera::geometry {

inline constexpr Size kDesignPicture{105, 105};
inline constexpr Size kBackgroundPicture{kBoardPixels, kBoardPixels};

// A prepared map's preview: one 4 x 4 square a cell.
inline constexpr int kPreviewSquarePixels = 4;
inline constexpr Size kMapPreview{Board::kSize * kPreviewSquarePixels, Board::kSize * kPreviewSquarePixels};

} // namespace lumera::geometry
