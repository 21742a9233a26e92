#pragma once

#include "platform/files/error_display.h"

namespace lumera {

// Builds the player's error box and lays it out and paints it off screen, without a
// modal loop: what the fuzz targets show their messages through, so text
// that the box would misread reaches the real label.
class LaidOutErrorDisplay : public ErrorDisplay {
public:
    void show(const std::string& text) override;
};

} // namespace lumera
