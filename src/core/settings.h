#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "board/options.h"
#include "platform/files/line_buffer.h"

namespace lumera {

// The texture sets the menu offers; data.ini may name any other number,
// whose folder then usually fails to load.
inline constexpr std::int32_t kDarkTextures = 1;
inline constexpr std::int32_t kLightTextures = 2;

// What data.ini keeps: the display options and the texture set.
struct Settings {
    Options options;
    std::int32_t textureSet = 0;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The options data.ini keeps on its lines 1 to 6, in this order. The file
// is read by position, and players' files hold these seven lines: an option
// added later takes a line after the texture set's, read so that a file
// without it still loads.
inline constexpr auto kSavedOptions = std::to_array<bool Options::*>({
    &Options::gridOff,
    &Options::bubblesOff,
    &Options::picturesOff,
    &Options::bubblesBlink,
    &Options::texturesOff,
    &Options::floatingMessagesOff,
});
static_assert(kSavedOptions.size() == 6, "data.ini's lines 1 to 6 hold these options; line 7 is the texture set");

// Applies data.ini's lines in order: lines 1 to 6 the options (any number
// but 0 turns one on), line 7 the texture set; lines after it are ignored. A
// line that is not a number stops it with the parser's error: the lines
// before it are applied, the rest keep their values.
void readSettings(const LineBuffer& lines, Settings& settings);

// The seven lines data.ini is written as: "0" or "1" for each option, then
// the texture set, each line ending in CR LF.
LineBuffer settingsLines(const Settings& settings);

// Reads the file into `settings` as readSettings does; a file that cannot be
// read changes nothing.
void loadSettings(const std::filesystem::path& file, Settings& settings);
void saveSettings(const std::filesystem::path& file, const Settings& settings);

} // namespace lumera
