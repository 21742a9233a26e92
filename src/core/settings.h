#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <vector>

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

// Which option each line of data.ini holds. Players' files hold lines 1 to
// 7: the six options of kFirstOptionLines, then the texture set. An option
// added since is a row of kLaterOptionLines: it is written on a line of its
// own after the texture set's (line 8, then 9, ...), in the table's order,
// and read only where a file has that line, so every older file still
// loads and leaves the option as it was.
inline constexpr auto kFirstOptionLines = std::to_array<bool Options::*>({
    &Options::gridOff,
    &Options::bubblesOff,
    &Options::picturesOff,
    &Options::bubblesBlink,
    &Options::texturesOff,
    &Options::floatingMessagesOff,
});
static_assert(kFirstOptionLines.size() == 6, "players' files hold six options before the texture set");

inline constexpr std::initializer_list<bool Options::*> kLaterOptionLines = {
};

// Options holds only its bools, one byte each: its size counts them.
static_assert(kFirstOptionLines.size() + kLaterOptionLines.size() == sizeof(Options),
              "every option has its line in data.ini: a new one is a row of kLaterOptionLines");

constexpr bool everyOptionOnOneLine()
{
    std::vector<bool Options::*> seen(kFirstOptionLines.begin(), kFirstOptionLines.end());
    seen.insert(seen.end(), kLaterOptionLines.begin(), kLaterOptionLines.end());
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j)
            if (seen[i] == seen[j]) return false;
    return true;
}
static_assert(everyOptionOnOneLine(), "an option is on two lines of data.ini");

// Where the options lie in a settings file: `firstLines` from its first
// line, the texture set on the line after them, then `laterLines`.
struct SettingsLayout {
    std::span<bool Options::* const> firstLines;
    std::span<bool Options::* const> laterLines;
};
inline constexpr SettingsLayout kDataIniLayout{kFirstOptionLines, {kLaterOptionLines.begin(), kLaterOptionLines.size()}};

// Applies the lines in order: each option's (any number but 0 turns it
// on), then the texture set's, then the later options' as far as the file
// has lines; lines after those are ignored. A line that is not a number
// stops it with the parser's error: the lines before it are applied, the
// rest keep their values.
void readSettings(const LineBuffer& lines, Settings& settings, const SettingsLayout& layout = kDataIniLayout);

// The lines the settings are written as: "0" or "1" for each option and the
// texture set's number, in the layout's order, each line ending in CR LF.
LineBuffer settingsLines(const Settings& settings, const SettingsLayout& layout = kDataIniLayout);

// Reads the file into `settings` as readSettings does; a file that cannot be
// read changes nothing.
void loadSettings(const std::filesystem::path& file, Settings& settings);
void saveSettings(const std::filesystem::path& file, const Settings& settings);

} // namespace lumera
