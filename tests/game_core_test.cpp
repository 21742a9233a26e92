// The game core on its own, without a window: a start on a folder that is
// not the working folder, the tick and what it shows, and the operations
// that change a game.
#include <gtest/gtest.h>

#include "bmp_bytes.h"
#include "core/game_core.h"
#include "data_ini_bytes.h"
#include "game_folder.h"
#include "platform/files/game_error.h"

namespace lumera {
namespace {

using testing::GameFolder;

// Each test gets a fresh fixture folder and a core that reads its files through folder.files(), so
// nothing in the working folder is touched.
class CoreOnFolder : public ::testing::Test {
protected:
    // folder is declared before core, and members are built in the order they are declared. That
    // order is what lets folder.files() be used here.
    CoreOnFolder() : core(folder.files())
    {
        // The seed source always returns 1, so every run of a test starts from the same seed.
        core.setSeedSource([] { return 1u; });
    }

    GameFolder folder;
    GameCore core;
};

TEST_F(CoreOnFolder, AStartReadsTheFilesOfItsRootAndTheTickDrawsTheFrame)
{
    core.start();
    EXPECT_TRUE(core.laidOut());
    EXPECT_EQ(core.pictureCount(), 2);
    EXPECT_EQ(core.settings().textureSet, kDarkTextures);
    EXPECT_EQ(core.mapNames().count(), 2);
    EXPECT_EQ(core.mapNames().name(1), "Second ");
    // The history line is compared as raw single-byte text, with no conversion.
    EXPECT_EQ(core.history().readLine(0), "\xC8\xF1\xF2\xEE\xF0\xE8\xFF");
    EXPECT_EQ(core.textures().count(), GameFiles::kTexturesPerSet);
    EXPECT_EQ(core.frame().surface().width(), 600);

    EXPECT_EQ(core.tick(), TickResult::drew);
    EXPECT_EQ(core.frame().surface().pixel(5, 5), testing::fixtureTextureColour(1, 1));
}

TEST_F(CoreOnFolder, ErrorsNameTheFilesUnderTheRoot)
{
    // With config.ini gone, start() is called twice: once under EXPECT_THROW and once to catch the
    // error and read its message.
    std::filesystem::remove(folder / "config.ini");
    EXPECT_THROW(core.start(), GameError);
    try {
        core.start();
    } catch (const GameError& error) {
        EXPECT_EQ(error.message(), "Cannot open file \"" + (folder / "config.ini").string() + "\". No such file or directory");
    }
    EXPECT_FALSE(core.laidOut());
    EXPECT_EQ(core.historyReads(), 2u); // the history came before it, both times
}

TEST_F(CoreOnFolder, ASettledBoardIsDrawnOnceAndThenLeftAlone)
{
    core.start();
    // Forty ticks let the board settle. After that the surface's version counter shows whether any
    // later tick drew.
    for (int i = 0; i < 40; ++i) core.tick();
    const std::uint64_t settled = core.frame().surface().version();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(core.tick(), TickResult::skipped);
    EXPECT_EQ(core.frame().surface().version(), settled);

    core.game().colourCount = 1;
    core.leftPress(5, 5); // the board is one colour: it all rises
    EXPECT_EQ(core.tick(), TickResult::drew);
    // The whole 1024-cell board rises as one group. The score becomes 1024 * 1024 = 1,048,576, and
    // the first message shows the group size, 1024.
    EXPECT_EQ(core.game().score, 1024 * 1024);
    EXPECT_EQ(core.tickState().messages[0].value, 1024);
}

TEST_F(CoreOnFolder, ARandomDealLeavesTheFrameAloneAndItsNextTickClearsItFirst)
{
    core.start();
    core.tick();
    Surface& frame = core.frame().surface();
    // A white pixel where no tick draws: only the clear reaches it.
    frame.setPenColour(kWhite);
    frame.setBrushColour(kWhite);
    // This colours the single pixel at column 599, row 511, which the first tick did not draw.
    frame.rectangle(599, 511, 600, 512);
    ASSERT_EQ(frame.pixel(599, 511), kWhite);
    const std::uint64_t beforeTheDeal = frame.version();
    core.dealRandom(Difficulty::hard);
    // The deal changes the game only. The unchanged version shows that the frame was not redrawn
    // until the next tick.
    EXPECT_EQ(frame.version(), beforeTheDeal);
    EXPECT_EQ(core.game().colourCount, 5);
    EXPECT_EQ(core.tick(), TickResult::drew);
    EXPECT_EQ(frame.pixel(599, 511), kBlack);
    for (int x = 0; x < Board::kSize; ++x)
        for (int y = 0; y < Board::kSize; ++y) ASSERT_TRUE(core.game().board.at(x, y) >= 1 && core.game().board.at(x, y) <= 5);
}

TEST_F(CoreOnFolder, OptionsAndTextureSetsChangeOnlyThroughTheirOperations)
{
    core.start();
    core.toggleOption(&Options::texturesOff);
    core.toggleOption(&Options::floatingMessagesOff);
    // Toggling floatingMessagesOff twice brings it back to false, so only texturesOff stays set.
    core.toggleOption(&Options::floatingMessagesOff);
    core.chooseTextureSet(kLightTextures);
    EXPECT_EQ(core.settings(), (Settings{Options{.texturesOff = true}, kLightTextures}));
    EXPECT_EQ(core.textures().count(), GameFiles::kTexturesPerSet);
    core.saveSettings();
    // Against the all-zero defaults, the fifth line carries texturesOff and the last line is 2,
    // matching the img/2 folder that kLightTextures names.
    EXPECT_EQ(testing::readBytes(folder / "data.ini"), testing::dataIniBytes("0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n2\r\n"));
}

// A start that stopped before data.ini holds the defaults, not the player's
// settings: a save then leaves the file as it was, or missing, also after a
// menu change and a second start that stops at the same place.
struct StartStoppedBeforeTheSettings {
    // The case name is printed by PrintTo and also names the instantiated test.
    const char* name;
    const char* file;          // the file that stops the start
    const char* content;       // its content, or nullptr for a missing file
};

// PrintTo makes gtest show each parameter by its name rather than as raw bytes.
void PrintTo(const StartStoppedBeforeTheSettings& c, std::ostream* os) { *os << c.name; }

class SaveAfterAStartThatStopped : public CoreOnFolder,
                                   public ::testing::WithParamInterface<StartStoppedBeforeTheSettings> {
protected:
    void stopTheStart()
    {
        if (GetParam().content == nullptr) std::filesystem::remove(folder / GetParam().file);
        else folder.write(GetParam().file, GetParam().content);
    }
};

TEST_P(SaveAfterAStartThatStopped, LeavesThePlayersDataIniAsItWas)
{
    // These values differ from the defaults, so a save that wrote defaults or the menu state would
    // change the file.
    const std::string players = "1\r\n1\r\n0\r\n1\r\n0\r\n1\r\n2\r\n";
    folder.write("data.ini", players);
    stopTheStart();
    EXPECT_THROW(core.start(), GameError);
    core.toggleOption(&Options::gridOff);
    core.saveSettings();
    // The second start stops at the same file, and the save after it must still leave the player's
    // file alone.
    EXPECT_THROW(core.restart(), GameError);
    core.saveSettings();
    EXPECT_EQ(testing::readBytes(folder / "data.ini"), players);
}

TEST_P(SaveAfterAStartThatStopped, MakesNoDataIniWhereThereWasNone)
{
    std::filesystem::remove(folder / "data.ini");
    stopTheStart();
    EXPECT_THROW(core.start(), GameError);
    core.saveSettings();
    // symlink_status checks the directory entry itself, so even a dangling link named data.ini
    // would count as created.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder / "data.ini")));
}

// Each case stops the start before data.ini is read: history.txt missing, config.ini missing, or a
// non-numeric first or second line in config.ini.
INSTANTIATE_TEST_SUITE_P(
    Starts, SaveAfterAStartThatStopped,
    ::testing::Values(StartStoppedBeforeTheSettings{"HistoryMissing", "history.txt", nullptr},
                      StartStoppedBeforeTheSettings{"ConfigMissing", "config.ini", nullptr},
                      StartStoppedBeforeTheSettings{"PictureCountNotANumber", "config.ini", "two\r\n0\r\n"},
                      StartStoppedBeforeTheSettings{"MapCountNotANumber", "config.ini", "2\r\nmany\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CoreOnFolder, OnceAStartHasReadDataIniEverySaveWritesItEvenAfterALaterStartStopsEarly)
{
    folder.write("data.ini", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n");
    core.start();
    core.toggleOption(&Options::gridOff);
    std::filesystem::remove(folder / "history.txt");
    // The restart fails on the missing history, but the earlier read of data.ini still counts.
    EXPECT_THROW(core.restart(), GameError);
    EXPECT_EQ(core.startProgress(), StartProgress::laidOut); // the stop takes nothing back
    core.saveSettings();
    // The toggled gridOff turns the first line from 0 into 1.
    EXPECT_EQ(testing::readBytes(folder / "data.ini"), testing::dataIniBytes("1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n"));
}

TEST_F(CoreOnFolder, AStartThatCameToAMissingOrBadDataIniSavesWhatTheMenuHolds)
{
    std::filesystem::remove(folder / "data.ini");
    EXPECT_THROW(core.start(), GameError);
    core.saveSettings();
    EXPECT_EQ(testing::readBytes(folder / "data.ini"), testing::dataIniBytes("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"));

    // The 1 read before the bad line is kept, and the unread values stay at their defaults, giving
    // 1 followed by six zeros.
    folder.write("data.ini", "1\r\nyes\r\n");
    EXPECT_THROW(core.start(), GameError);
    core.saveSettings();
    EXPECT_EQ(testing::readBytes(folder / "data.ini"), testing::dataIniBytes("1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"));
}

TEST_F(CoreOnFolder, AMapIsPreviewedAndLoadedByItsPlaceInTheList)
{
    std::string map = "4\r\n";
    for (int x = 0; x < 32; ++x) map += std::string(32, x == 0 ? '2' : '1') + "\r\n";
    folder.write("map/Second .txt", map);
    core.start();
    core.game().score = 50;
    core.previewMap(1);
    // Previewing a map already resets the score from 50 to 0, before any load.
    EXPECT_EQ(core.game().score, 0);
    EXPECT_EQ(core.mapPreview().surface().pixel(1, 1), *fillColour(2));
    core.loadMap(1);
    EXPECT_EQ(core.game().colourCount, 4);
    EXPECT_EQ(core.game().board.at(0, 5), 2);
    EXPECT_EQ(core.game().board.at(1, 5), 1);
    EXPECT_THROW(core.loadMap(2), GameError); // "List index out of bounds (2)"
}

TEST(GameFiles, NamesEachFileUnderItsRoot)
{
    // Every path is the root joined with a fixed relative name.
    const GameFiles files{"/games/lumera"};
    const struct {
        std::filesystem::path named;
        const char* expected;
    } rows[] = {
        {files.history(), "/games/lumera/history.txt"},
        {files.config(), "/games/lumera/config.ini"},
        {files.settings(), "/games/lumera/data.ini"},
        {files.backgroundPicture(-7), "/games/lumera/pic/-7.bmp"},
        {files.texture(kLightTextures, 9), "/games/lumera/img/2/9.bmp"},
        {files.map("\xC7\xE2\xE5\xE7\xE4\xE0 "), "/games/lumera/map/Звезда .txt"},
        {GameFiles{}.config(), "config.ini"}, // the working folder
    };
    // With the default GameFiles the names have no root, so they resolve against the working
    // folder.
    for (const auto& row : rows) EXPECT_EQ(row.named, std::filesystem::path(row.expected));
}

} // namespace
} // namespace lumera
