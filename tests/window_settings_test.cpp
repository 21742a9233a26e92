/*
 * Checks the bytes that closing the window writes to data.ini: the options and texture type as the
 * menu holds them, with CRLF line endings, anything past the seventh line dropped and a 5 saved
 * back as 1. A failed write refuses the close and reports the error each time. A start that
 * stopped at data.ini still saves the menu's state, while one that stopped earlier leaves the file
 * alone.
 */
#include <gtest/gtest.h>

#include "menu_items.h"

#include "app/window/main_window.h"
#include "data_ini_bytes.h"
#include "window_on_folder.h"

namespace lumera {
namespace {

namespace menu = testing::menu;

using testing::GameFolder;
using testing::WindowOnFolder;

struct SavedSettings {
    const char* name;
    std::string dataIni;
    std::vector<menu::Item> toggled; // chosen from the menu before closing
    std::string saved;                // its first seven lines; options added later are off
};

void PrintTo(const SavedSettings& c, std::ostream* os) { *os << c.name; }

class WindowSettings : public ::testing::TestWithParam<SavedSettings> {};

TEST_P(WindowSettings, CloseWritesEveryLineByteForByte)
{
    GameFolder folder;
    folder.write("data.ini", GetParam().dataIni);
    WindowOnFolder w(folder);
    w->show();
    for (menu::Item item : GetParam().toggled) item(w->menu())->trigger();
    // close() returns false when the write fails, as the read-only test below shows.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(testing::readBytes(folder / "data.ini"), testing::dataIniBytes(GetParam().saved));
}

// The LF-only row is written back with CRLF endings and without its trailing lines. In the menu
// row, bubblesOff is chosen twice and so is saved off, and lightTextures saves type 2 although no
// tick has run.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowSettings,
    ::testing::Values(
        SavedSettings{"AllOffDark", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n", {}, "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"},
        SavedSettings{"FiveReadsBackAsOne", "5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n", {}, "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"},
        SavedSettings{"LinesAfterTheLastAreLeftOut", "0\n1\n0\n1\n0\n1\n2\n" + testing::dataIniBytes("") + "8\n9\n", {},
                      "0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n2\r\n"},
        SavedSettings{"MenuChangesAreSaved", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n",
                      {menu::gridOff, menu::floatingMessagesOff, menu::lightTextures, menu::bubblesOff, menu::bubblesOff},
                      "1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n2\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WindowSettingsFailure, AReadOnlyDataIniKeepsTheWindowOpenUntilItCanBeWritten)
{
    GameFolder folder;
    WindowOnFolder w(folder);
    w->show();
    menu::texturesOff(w->menu())->trigger();
    // Read-only for everyone, so writing the file fails.
    std::filesystem::permissions(folder / "data.ini", std::filesystem::perms(0444));
    EXPECT_FALSE(w->close());
    // A second try fails the same way and is reported again.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    const std::string refused = "Cannot create file \"" + (folder / "data.ini").string() + "\". Permission denied.";
    EXPECT_EQ(w.errors(), (std::vector<std::string>{refused, refused}));
    EXPECT_EQ(testing::readBytes(folder / "data.ini"), "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"); // as the folder has it

    std::filesystem::permissions(folder / "data.ini", std::filesystem::perms(0644));
    EXPECT_TRUE(w->close());
    // Once the file is writable, the close goes through and saves texturesOff on the fifth line.
    EXPECT_EQ(testing::readBytes(folder / "data.ini"), testing::dataIniBytes("0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n1\r\n"));
}

TEST(WindowSettingsFailure, AStartThatFailedAtDataIniSavesTheMenusStateWithTextureTypeZero)
{
    GameFolder folder;
    // Without data.ini the start stops at the settings, so the menu's state, with texture type 0,
    // is what gets saved.
    std::filesystem::remove(folder / "data.ini");
    WindowOnFolder w(folder);
    w->show();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(testing::readBytes(folder / "data.ini"), testing::dataIniBytes("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"));
}

TEST(WindowSettingsFailure, AStartThatFailedBeforeDataIniClosesWithoutTouchingIt)
{
    GameFolder folder;
    const std::string players = "1\r\n1\r\n0\r\n1\r\n0\r\n1\r\n2\r\n";
    folder.write("data.ini", players);
    std::filesystem::remove(folder / "history.txt");
    WindowOnFolder w(folder);
    w->show();
    // With history.txt gone the start stops before data.ini, so even a changed option is not
    // written.
    menu::gridOff(w->menu())->trigger();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(w.errors().size(), 1u); // the start's own
    EXPECT_EQ(testing::readBytes(folder / "data.ini"), players);
}

} // namespace
} // namespace lumera
