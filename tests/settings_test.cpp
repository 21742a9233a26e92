/*
 * Checks how data.ini maps to Settings: lines of integers, the first six switching options, the
 * seventh holding the texture set, then any options added later, in the order a SettingsLayout
 * gives. readSettings applies the lines one by one to the settings it is given and stops at the
 * first line that is no integer, throwing that line's text and leaving that option and every one
 * after it as it was. settingsLines writes the same lines, and saveSettings and loadSettings carry
 * them through a file.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "core/settings.h"
#include "data_ini_bytes.h"
#include "error_text.h"
#include "temp_folder.h"

namespace lumera {
namespace {

using testing::dataIniBytes;
using testing::TempFolder;

// The options of data.ini's first six lines as marked, the texture set, and
// every option added later at `later`.
Settings settingsOf(std::array<bool, 6> marks, std::int32_t textureSet, bool later = true)
{
    Settings settings;
    // Options are set through member pointers, so the order of kFirstOptionLines decides which
    // mark goes to which option; an empty marks list leaves all six false.
    for (std::size_t i = 0; i < kFirstOptionLines.size(); ++i) settings.options.*kFirstOptionLines[i] = marks[i];
    for (bool Options::*option : kLaterOptionLines) settings.options.*option = later;
    settings.textureSet = textureSet;
    return settings;
}

// What the settings hold before a file is read: every line that fails or is
// missing leaves its value as it was. The files below hold no line of an
// option added later, so those keep this value.
const Settings kBefore = settingsOf({true, true, true, true, true, true}, 9, true);

struct SettingsFile {
    const char* name;
    std::string bytes;
    Settings read;
    std::string error; // "" when every line reads
};

void PrintTo(const SettingsFile& c, std::ostream* os) { *os << c.name; }

class ReadSettings : public ::testing::TestWithParam<SettingsFile> {};

TEST_P(ReadSettings, AppliesEachLineUpToTheFirstThatIsNoNumber)
{
    const SettingsFile& c = GetParam();
    LineBuffer lines;
    lines.loadBytes(c.bytes);
    // Reading starts from kBefore, so any value the file does not reach shows as true or as
    // texture set 9.
    Settings settings = kBefore;
    EXPECT_EQ(testing::errorOf([&] { readSettings(lines, settings); }), c.error.empty() ? "(no error)" : c.error);
    EXPECT_EQ(settings, c.read);
}

// '5' and '-1' count as on like '1'; '$1' and '$0' read as numbers too, the first on and the
// second off. A lone line feed or carriage return ends a line. ABadThirdLineStopsThere keeps
// options three to six and the texture set from kBefore. In TheTextEndsAtANul the text stops at
// the NUL, so after three zeros the fourth line is empty.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadSettings,
    ::testing::Values(
        SettingsFile{"AllOffDark", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n", settingsOf({}, kDarkTextures), ""},
        SettingsFile{"LightWithoutAFinalBreak", "1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n2", settingsOf({true, false, true, false, true, false}, kLightTextures), ""},
        SettingsFile{"AnyNumberButZeroIsOn", "5\r\n0\r\n-1\r\n$1\r\n0\r\n$0\r\n2\r\n", settingsOf({true, false, true, true, false, false}, 2), ""},
        SettingsFile{"LoneBreaksAndNumbersAfterTheSeventh", "0\n1\r0\n1\n0\n1\n2\n8\n9\n", settingsOf({false, true, false, true, false, true}, 2), ""},
        SettingsFile{"AnyTextureSetNumber", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-2147483648\r\n", settingsOf({}, INT_MIN), ""},
        SettingsFile{"ABadThirdLineStopsThere", "0\r\n0\r\non\r\n0\r\n0\r\n0\r\n1\r\n", settingsOf({false, false, true, true, true, true}, 9),
                     "'on' is not a valid integer value"},
        SettingsFile{"ATrailingBlankIsNoNumber", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1 \r\n", settingsOf({}, 9), "'1 ' is not a valid integer value"},
        SettingsFile{"NoTextureSetLine", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", settingsOf({}, 9), "'' is not a valid integer value"},
        SettingsFile{"AnEmptyFile", "", kBefore, "'' is not a valid integer value"},
        SettingsFile{"TheTextEndsAtANul", std::string("0\r\n0\r\n0\0\r\n0\r\n", 12), settingsOf({false, false, false, true, true, true}, 9),
                     "'' is not a valid integer value"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SettingsLines, ZeroOrOneForEachOptionWithTheTextureSetOnTheSeventhLine)
{
    const struct {
        Settings settings;
        std::string bytes;
    } rows[] = {
        {settingsOf({}, kDarkTextures, false), dataIniBytes("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n", false)},
        {settingsOf({true, false, false, true, false, true}, kLightTextures, true),
         dataIniBytes("1\r\n0\r\n0\r\n1\r\n0\r\n1\r\n2\r\n", true)},
        {settingsOf({true, true, true, true, true, true}, INT_MIN, true), dataIniBytes("1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n-2147483648\r\n", true)},
        {settingsOf({}, 0, false), dataIniBytes("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", false)},
    };
    for (const auto& row : rows) {
        // Each row is written, then read back over kBefore, so a value the lines failed to set
        // would show kBefore's value.
        const LineBuffer lines = settingsLines(row.settings);
        EXPECT_EQ(lines.text(), row.bytes);
        Settings again = kBefore;
        readSettings(lines, again);
        EXPECT_EQ(again, row.settings);
    }
}

TEST(SettingsFile, SavedAndLoadedByteForByte)
{
    const TempFolder folder;
    const Settings settings = settingsOf({false, true, true, false, false, true}, 2, false);
    saveSettings(folder / "data.ini", settings);
    // The bytes on disk must match dataIniBytes exactly, and loading them into default Settings
    // gives back what was saved.
    EXPECT_EQ(testing::readBytes(folder / "data.ini"), dataIniBytes("0\r\n1\r\n1\r\n0\r\n0\r\n1\r\n2\r\n"));
    Settings loaded;
    loadSettings(folder / "data.ini", loaded);
    EXPECT_EQ(loaded, settings);
}

// An option added later, as kLaterOptionLines holds one: here the last of
// the six moved after the texture set.
constexpr auto kFiveFirst = std::to_array<bool Options::*>(
    {&Options::gridOff, &Options::bubblesOff, &Options::picturesOff, &Options::bubblesBlink, &Options::texturesOff});
constexpr auto kOneLater = std::to_array<bool Options::*>({&Options::floatingMessagesOff});
// Five options before the texture set, and floatingMessagesOff on the line after it.
constexpr SettingsLayout kWithALaterLine{kFiveFirst, kOneLater};

TEST(SettingsWithALaterLine, AFileWithoutTheLineLoadsAndKeepsTheOption)
{
    const struct {
        const char* bytes;
        bool laterOption;
        std::string error;
    } rows[] = {
        {"0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n", true, ""}, // written before the option came
        {"0\r\n0\r\n0\r\n0\r\n0\r\n2", true, ""},
        {"0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n0\r\n", false, ""},
        {"0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n7\r\nnot read\r\n", true, ""},
        {"0\r\n0\r\n0\r\n0\r\n0\r\n2\r\non\r\n", true, "'on' is not a valid integer value"},
        {"0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n\r\n", true, "'' is not a valid integer value"},
    };
    // A file that ends at the texture set, with or without a final break, keeps the later option;
    // a 7 sets it and the line after goes unread. A present line that is empty or no number
    // throws, yet the option still keeps its value.
    for (const auto& row : rows) {
        LineBuffer lines;
        lines.loadBytes(row.bytes);
        Settings settings = kBefore;
        EXPECT_EQ(testing::errorOf([&] { readSettings(lines, settings, kWithALaterLine); }),
                  row.error.empty() ? "(no error)" : row.error)
            << row.bytes;
        EXPECT_EQ(settings.options.floatingMessagesOff, row.laterOption) << row.bytes;
        EXPECT_FALSE(settings.options.gridOff) << row.bytes;
        EXPECT_EQ(settings.textureSet, 2) << row.bytes;
    }
}

TEST(SettingsWithALaterLine, TheOptionIsWrittenAfterTheTextureSet)
{
    Settings settings;
    settings.options.floatingMessagesOff = true;
    settings.options.bubblesOff = true;
    settings.textureSet = 2;
    // Lines in layout order: gridOff 0, bubblesOff 1, picturesOff 0, bubblesBlink 0, texturesOff
    // 0, texture set 2, then floatingMessagesOff 1.
    EXPECT_EQ(settingsLines(settings, kWithALaterLine).text(), "0\r\n1\r\n0\r\n0\r\n0\r\n2\r\n1\r\n");
}

TEST(SettingsFile, AFileThatCannotBeReadChangesNothing)
{
    const TempFolder folder;
    Settings settings = kBefore;
    // A file that does not exist throws the open error with its full path, and no value changes.
    EXPECT_EQ(testing::errorOf([&] { loadSettings(folder / "data.ini", settings); }),
              "Cannot open file \"" + (folder / "data.ini").string() + "\". No such file or directory");
    EXPECT_EQ(settings, kBefore);
}

} // namespace
} // namespace lumera
