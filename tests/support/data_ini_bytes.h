#pragma once

#include <string>
#include <string_view>

#include "core/settings.h"

namespace lumera::testing {

// data.ini as the game writes it: the seven lines every player's file
// holds (six options, then the texture set), then a line for each option
// added later, "1" or "0" as `later` says.
inline std::string dataIniBytes(std::string_view firstSevenLines, bool later = false)
{
    std::string bytes(firstSevenLines);
    for (std::size_t i = 0; i < kLaterOptionLines.size(); ++i) bytes += later ? "1\r\n" : "0\r\n";
    return bytes;
}

} // namespace lumera::testing
