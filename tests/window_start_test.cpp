/*
 * Starts windows on fixture game folders, either whole or broken in one way, and checks how far
 * the start-up got, what it reported and the state it left: board, score, layout, textures, map
 * names, history view and option marks. The failure rows show that history.txt and config.ini are
 * read before the settings, data.ini next, and the layout, background picture and textures after
 * it. Textures load in file order and keep the ones read before a failure. Other tests cover
 * restarts through start(), the size limits of the history and text files, map counts, and the
 * frame of the first tick.
 */
#include <gtest/gtest.h>

#include "menu_items.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <new>
#include <system_error>
#include <string_view>

#include "app/window/main_window.h"
#include "data_ini_bytes.h"
#include "window_on_folder.h"

namespace lumera {
namespace {

namespace menu = testing::menu;

using testing::GameFolder;
using testing::WindowOnFolder;

// The first half of a file's bytes, rounded down; writing it back cuts the file short.
std::string halfOf(const std::filesystem::path& file)
{
    const std::string bytes = testing::readBytes(file);
    return bytes.substr(0, bytes.size() / 2);
}

std::string repeated(std::string_view piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out.append(piece);
    return out;
}

// True only if every cell of the board holds code.
bool allCells(const Board& board, CellCode code)
{
    for (int x = 0; x < Board::kSize; ++x)
        for (int y = 0; y < Board::kSize; ++y)
            if (board.at(x, y) != code) return false;
    return true;
}

// The marks of the options on data.ini's first six lines, in their order.
std::vector<bool> optionMarks(MainWindow& window)
{
    std::vector<bool> marks;
    // kFirstOptionLines holds member pointers into Options in line order; each one is looked up in
    // the menu to read its item's mark.
    for (bool Options::*option : kFirstOptionLines) marks.push_back(window.menu().item(option)->isChecked());
    return marks;
}

TEST(WindowStart, FirstStartDealsOneColourAndLaysOutTheGame)
{
    const GameFolder folder;
    WindowOnFolder w(folder);
    EXPECT_TRUE(w.errors().empty());
    // A first start deals a single colour, so every cell holds code 1.
    EXPECT_TRUE(allCells(w.game().board, 1));
    EXPECT_TRUE(w.game().board.guardRingIsClear());
    EXPECT_EQ(w.game().score, 0);
    EXPECT_EQ(w.core().pictureCount(), 2);
    EXPECT_EQ(w.core().settings().textureSet, 1);
    EXPECT_TRUE(w.core().mapListLoaded());
    EXPECT_EQ(w->clientSize(), QSize(600, 512));
    EXPECT_EQ(w.core().textures().count(), GameFiles::kTexturesPerSet);
    EXPECT_EQ(w->overlayPanel().mapList().count(), 2);
    EXPECT_EQ(w->overlayPanel().mapList().itemText(1), "Second "); // kept exactly, blank and all
    // The view shows the fixture's history text as read.
    EXPECT_EQ(w->overlayPanel().historyView().toPlainText(), "История\n");
    EXPECT_EQ(w.core().backgroundPicture().surface().width(), 512);
    EXPECT_TRUE(menu::picturesOff(w->menu())->isEnabled());
    // The fixture's data.ini has all six options off.
    EXPECT_EQ(optionMarks(w.window()), std::vector<bool>(6, false));
    EXPECT_EQ(w->windowTitle(), "Лумера");
    EXPECT_FALSE(w->overlayPanel().panelShown());
}

TEST(WindowStart, TheWindowIsFixedInSizeWithoutMaximiseAndCarriesItsIcon)
{
    const GameFolder folder;
    WindowOnFolder w(folder);
    w->show();
    // The window opens at a fixed position.
    EXPECT_EQ(w->pos(), QPoint(222, 66));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes fix the window's size.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->centralWidget()->size(), QSize(600, 512));
    EXPECT_FALSE(w->windowIcon().isNull());
    EXPECT_TRUE(w->windowIcon().availableSizes().contains(QSize(32, 32)));
}

TEST(WindowStart, OptionsAndTextureTypeComeFromDataIni)
{
    GameFolder folder;
    // Any nonzero number marks its option, including -1 and '$1'. The seventh line picks texture
    // set 2, and lines after it are ignored without an error.
    folder.write("data.ini", "5\r\n0\r\n1\r\n-1\r\n0\r\n$1\r\n2\r\n" + testing::dataIniBytes("") + "extra\r\nlines\r\n");
    WindowOnFolder w(folder);
    EXPECT_TRUE(w.errors().empty());
    EXPECT_EQ(optionMarks(w.window()), (std::vector<bool>{true, false, true, true, false, true}));
    EXPECT_EQ(w.core().settings().textureSet, 2);
}

// One row for each step of the start-up that can fail.
struct StartFailure {
    const char* name;
    std::function<void(GameFolder&)> breakFolder;
    std::string message; // "%" stands for the folder
    StartProgress progress; // the last step the start came to
    // Textures loaded and map names listed when the start stopped.
    int textures;
    int names;
};

void PrintTo(const StartFailure& c, std::ostream* os) { *os << c.name; }

class WindowStartFailure : public ::testing::TestWithParam<StartFailure> {};

TEST_P(WindowStartFailure, StopsWhereTheStepFailsAndShowsWhy)
{
    const StartFailure& c = GetParam();
    GameFolder folder;
    c.breakFolder(folder);
    WindowOnFolder w(folder);

    std::string message = c.message;
    // Only the first '%' is replaced by the folder's path.
    if (const auto at = message.find('%'); at != std::string::npos) message.replace(at, 1, folder.path().string());
    // An empty message means the step fails silently.
    if (message.empty()) {
        EXPECT_TRUE(w.errors().empty());
    } else {
        EXPECT_EQ(w.errors(), std::vector<std::string>{message});
    }
    EXPECT_EQ(w.core().startProgress(), c.progress);
    const bool laidOut = c.progress == StartProgress::laidOut;
    // A laid-out start sizes the client area to 600×512; one that stopped earlier keeps 496×372.
    EXPECT_EQ(w->clientSize(), laidOut ? QSize(600, 512) : QSize(496, 372));
    // The first deal comes with the layout, so the cells are all 1 only when the start got that
    // far.
    EXPECT_EQ(allCells(w.game().board, 1), laidOut);
    EXPECT_EQ(w.core().textures().count(), c.textures);
    EXPECT_EQ(w->overlayPanel().mapList().count(), c.names);
    // The guard ring is clear however far the start got.
    EXPECT_TRUE(w.game().board.guardRingIsClear());
}

// A missing data.ini still leaves the two map names, since config.ini was read first. '2 ' is
// refused for its trailing blank, and an absent seventh line reads as an empty string. A texture
// cut short keeps the two files before it. The size rows sit one past the limits the next test
// accepts: 4 MiB of history and 200000 lines.
INSTANTIATE_TEST_SUITE_P(
    Steps, WindowStartFailure,
    ::testing::Values(
        StartFailure{.name = "MissingHistory",
                     .breakFolder = [](GameFolder& f) { std::filesystem::remove(f / "history.txt"); },
                     .message = "Cannot open file \"%/history.txt\". No such file or directory.",
                     .progress = StartProgress::notStarted, .textures = 0, .names = 0},
        StartFailure{.name = "MissingConfig",
                     .breakFolder = [](GameFolder& f) { std::filesystem::remove(f / "config.ini"); },
                     .message = "Cannot open file \"%/config.ini\". No such file or directory.",
                     .progress = StartProgress::notStarted, .textures = 0, .names = 0},
        StartFailure{.name = "PictureCountNotANumber",
                     .breakFolder = [](GameFolder& f) { f.write("config.ini", "two\r\n2\r\nA\r\nB\r\n"); },
                     .message = "'two' is not a valid integer value.",
                     .progress = StartProgress::notStarted, .textures = 0, .names = 0},
        StartFailure{.name = "MapCountNotANumber",
                     .breakFolder = [](GameFolder& f) { f.write("config.ini", "2\r\n2 \r\nA\r\nB\r\n"); },
                     .message = "'2 ' is not a valid integer value.",
                     .progress = StartProgress::notStarted, .textures = 0, .names = 0},
        StartFailure{.name = "MissingData",
                     .breakFolder = [](GameFolder& f) { std::filesystem::remove(f / "data.ini"); },
                     .message = "Cannot open file \"%/data.ini\". No such file or directory.",
                     .progress = StartProgress::settingsReached, .textures = 0, .names = 2},
        StartFailure{.name = "OptionNotANumber",
                     .breakFolder = [](GameFolder& f) { f.write("data.ini", "1\r\n1\r\non\r\n"); },
                     .message = "'on' is not a valid integer value.",
                     .progress = StartProgress::settingsReached, .textures = 0, .names = 2},
        StartFailure{.name = "TextureTypeMissing",
                     .breakFolder = [](GameFolder& f) { f.write("data.ini", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"); },
                     .message = "'' is not a valid integer value.",
                     .progress = StartProgress::settingsReached, .textures = 0, .names = 2},
        StartFailure{.name = "MissingPicture",
                     .breakFolder = [](GameFolder& f) { f.write("config.ini", "0\r\n0\r\n"), std::filesystem::remove(f / "pic/1.bmp"); },
                     .message = "",
                     .progress = StartProgress::laidOut, .textures = 10, .names = 0},
        StartFailure{.name = "MissingTexture",
                     .breakFolder = [](GameFolder& f) { std::filesystem::remove(f / "img/1/4.bmp"); },
                     .message = "Cannot open file \"%/img/1/4.bmp\". No such file or directory.",
                     .progress = StartProgress::laidOut, .textures = 4, .names = 2},
        StartFailure{.name = "TextureFolderOfAnotherType",
                     .breakFolder = [](GameFolder& f) { f.write("data.ini", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n7\r\n"); },
                     .message = "Cannot open file \"%/img/7/0.bmp\". No such file or directory.",
                     .progress = StartProgress::laidOut, .textures = 0, .names = 2},
        StartFailure{.name = "EmptyTextureFile",
                     .breakFolder = [](GameFolder& f) { f.write("img/1/0.bmp", ""); },
                     .message = "Invalid image size.",
                     .progress = StartProgress::laidOut, .textures = 0, .names = 2},
        StartFailure{.name = "TextureCutShort",
                     .breakFolder = [](GameFolder& f) { f.write("img/1/2.bmp", halfOf(f / "img/1/2.bmp")); },
                     .message = "Bitmap image is not valid.",
                     .progress = StartProgress::laidOut, .textures = 2, .names = 2},
        // Files too large to hold are refused before they cost time or memory.
        StartFailure{.name = "HistoryBeyondItsBytes",
                     .breakFolder = [](GameFolder& f) { f.write("history.txt", std::string(4 * 1024 * 1024 + 1, 'x')); },
                     .message = "Text exceeds memo capacity.",
                     .progress = StartProgress::notStarted, .textures = 0, .names = 0},
        StartFailure{.name = "HistoryBeyondItsLines",
                     .breakFolder = [](GameFolder& f) { f.write("history.txt", repeated("a\r\n", 200001)); },
                     .message = "Text exceeds memo capacity.",
                     .progress = StartProgress::notStarted, .textures = 0, .names = 0},
        StartFailure{.name = "ConfigOfLineBreaks",
                     .breakFolder = [](GameFolder& f) { f.write("config.ini", std::string(24 << 20, '\n')); },
                     .message = "Text exceeds memo capacity.",
                     .progress = StartProgress::notStarted, .textures = 0, .names = 0},
        StartFailure{.name = "DataOfOneLongLine",
                     .breakFolder = [](GameFolder& f) { f.write("data.ini", std::string(20 << 20, '1')); },
                     .message = "Text exceeds memo capacity.",
                     .progress = StartProgress::settingsReached, .textures = 0, .names = 2}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WindowStart, AHistoryAtItsLimitsIsShownWhole)
{
    // Exactly at both limits: 4 MiB of bytes, and 200000 lines.
    const struct {
        std::string history;
        int characters; // as the view counts them, with its closing paragraph mark
    } rows[] = {
        {.history = std::string(4 * 1024 * 1024, 'x'), .characters = 4 * 1024 * 1024 + 1},
        {.history = repeated("\xC8\r\n", 200000), .characters = 2 * 200000 + 1},
    };
    for (const auto& row : rows) {
        GameFolder folder;
        folder.write("history.txt", row.history);
        WindowOnFolder w(folder);
        EXPECT_TRUE(w.errors().empty());
        // characterCount includes the document's closing paragraph mark, hence the +1; each
        // three-byte line counts as two characters, its break included.
        EXPECT_EQ(w->overlayPanel().historyView().document()->characterCount(), row.characters);
        EXPECT_EQ(w.core().textures().count(), GameFiles::kTexturesPerSet); // the start-up went on to its end
    }
}

// The shipped history shows whole in its view, which cannot scroll: the
// text laid out in the view's own face and width ends above its bottom.
TEST(WindowStart, TheShippedHistoryFitsItsView)
{
    GameFolder folder;
    // The shipped history replaces the fixture's.
    std::filesystem::copy_file(std::filesystem::path(LUMERA_GAME_FOLDER) / "history.txt", folder / "history.txt",
                               std::filesystem::copy_options::overwrite_existing);
    WindowOnFolder w(folder);
    ASSERT_TRUE(w.errors().empty());
    w->show();
    w->menu().historyCommand->trigger();
    // Opening the history and ticking puts the view on screen at its final size.
    w->runWindowTick();
    QPlainTextEdit& view = w->overlayPanel().historyView();
    ASSERT_TRUE(view.isVisible());
    // More than 1000 characters, so the check runs on real text.
    ASSERT_GT(view.document()->characterCount(), 1000);
    QTextCursor end(view.document());
    end.movePosition(QTextCursor::End);
    // QRect::bottom() is the last row inside the rectangle, so +1 gives the height the text takes.
    const int textBottom = view.cursorRect(end).bottom() + 1;
    EXPECT_LE(textBottom, view.viewport()->height()) << "the text is " << textBottom << " px tall";
    // A scroll bar maximum of 0 means there is nothing to scroll to.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
}

// Whatever error reading the background picture meets, the game's own or the
// system's, the start-up only greys "Отключить картинки" and goes on.
TEST(WindowStart, AnyErrorReadingThePictureGreysPicturesOff)
{
    const struct {
        const char* name;
        std::function<void()> fail;
    } rows[] = {
        {.name = "the game's own error", .fail = [] { throw GameError("Bitmap image is not valid"); }},
        {.name = "out of memory", .fail = [] { throw std::bad_alloc(); }},
        {.name = "another system error", .fail = [] { throw std::system_error(std::make_error_code(std::errc::io_error)); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const GameFolder folder;
        WindowOnFolder w(folder, false);
        // The reader is replaced before start() runs, so each throw comes from the picture step.
        w.core().setBackgroundPictureReader([&](const std::filesystem::path&) -> Surface {
            row.fail();
            return Surface();
        });
        w->start();
        // Each kind of exception is absorbed at the picture step: no message, pictures off checked
        // and greyed, and the start goes on.
        EXPECT_TRUE(w.errors().empty());
        EXPECT_TRUE(menu::picturesOff(w->menu())->isChecked());
        EXPECT_FALSE(menu::picturesOff(w->menu())->isEnabled());
        EXPECT_EQ(w.core().textures().count(), GameFiles::kTexturesPerSet); // the start-up went on to the textures
    }
}

TEST(WindowStart, OptionsBeforeAFailingLineAreSet)
{
    GameFolder folder;
    // The third line fails, so only the first two options are set; the fourth line is never read
    // and the remaining options stay off.
    folder.write("data.ini", "1\r\n1\r\non\r\n1\r\n");
    WindowOnFolder w(folder);
    EXPECT_EQ(optionMarks(w.window()), (std::vector<bool>{true, true, false, false, false, false}));
}

struct UnreadablePictures {
    const char* name;
    std::function<void(GameFolder&)> breakPictures;
};

void PrintTo(const UnreadablePictures& c, std::ostream* os) { *os << c.name; }

class UnreadablePicture : public ::testing::TestWithParam<UnreadablePictures> {};

// Two ways a picture can be unreadable: both files gone, or both cut to half their bytes.
INSTANTIATE_TEST_SUITE_P(Kinds, UnreadablePicture,
                         ::testing::Values(
                             UnreadablePictures{.name = "Missing",
                                                .breakPictures =
                                                    [](GameFolder& f) {
                                                        std::filesystem::remove(f / "pic/1.bmp");
                                                        std::filesystem::remove(f / "pic/2.bmp");
                                                    }},
                             UnreadablePictures{.name = "CutAfterHalfTheirRows",
                                                .breakPictures =
                                                    [](GameFolder& f) {
                                                        f.write("pic/1.bmp", halfOf(f / "pic/1.bmp"));
                                                        f.write("pic/2.bmp", halfOf(f / "pic/2.bmp"));
                                                    }}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(UnreadablePicture, ChecksAndGreysPicturesOffSilently)
{
    GameFolder folder;
    GetParam().breakPictures(folder);
    WindowOnFolder w(folder);
    EXPECT_TRUE(w.errors().empty());
    EXPECT_FALSE(w.core().backgroundPicture().hasPicture());
    EXPECT_TRUE(menu::picturesOff(w->menu())->isChecked());
    EXPECT_FALSE(menu::picturesOff(w->menu())->isEnabled());
    EXPECT_EQ(w.core().textures().count(), GameFiles::kTexturesPerSet);

    // A restart that finds a picture again reads the mark back from
    // data.ini, but the item stays grey.
    const GameFolder complete;
    // Copies a fresh fixture's pictures back over the broken ones before the restart.
    std::filesystem::copy(complete / "pic", folder / "pic", std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    w->start();
    EXPECT_FALSE(menu::picturesOff(w->menu())->isChecked());
    EXPECT_FALSE(menu::picturesOff(w->menu())->isEnabled());
}

TEST(WindowStart, ARestartAfterFailingAtDataIniAddsTheNamesAgain)
{
    GameFolder folder;
    std::filesystem::remove(folder / "data.ini");
    WindowOnFolder w(folder);
    // The failed start listed config.ini's two names.
    EXPECT_EQ(w->overlayPanel().mapList().count(), 2);
    folder.write("data.ini", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n");
    w->start();
    // The restart appends the names again instead of replacing them: 2 + 2.
    ASSERT_EQ(w->overlayPanel().mapList().count(), 4);
    EXPECT_EQ(w->overlayPanel().mapList().itemText(2), "First");
    w->start();
    EXPECT_EQ(w->overlayPanel().mapList().count(), 4); // read once the start-up got past data.ini
}

TEST(WindowStart, MapCountBeyondTheNamesAddsEmptyNamesAndNoneForZeroOrLess)
{
    const struct {
        const char* config;
        int names;
    } rows[] = {
        {.config = "2\r\n3\r\nA\r\nB\r\n", .names = 3},
        {.config = "2\r\n0\r\nA\r\n", .names = 0},
        {.config = "2\r\n-4\r\nA\r\n", .names = 0},
    };
    // With 3 names promised and 2 given, one empty name is added; a count of 0 or less lists none,
    // even when names follow.
    for (const auto& [config, names] : rows) {
        GameFolder folder;
        folder.write("config.ini", config);
        WindowOnFolder w(folder);
        ASSERT_EQ(w->overlayPanel().mapList().count(), names) << config;
        if (names == 3) {
            EXPECT_EQ(w->overlayPanel().mapList().itemText(2), "");
        }
    }
}

// Every name the file holds is listed, however many; only the empty names
// promised past its last line are capped.
TEST(WindowStart, EveryNameTheFileHoldsIsListedAndTheLastCanBeChosen)
{
    GameFolder folder;
    // A count of 10001 with exactly 10001 names written: 10000 'First' lines and a 'Last'.
    std::string config = "2\r\n10001\r\n";
    for (int k = 1; k <= 10000; ++k) config += "First\r\n";
    config += "Last\r\n";
    folder.write("config.ini", config);
    std::string map = "4\r\n";
    // A colour count of 4, then 32 lines of 32 cells: the first line is all 2s and the rest are
    // all 1s. The board below reads line x as column x.
    for (int x = 0; x < 32; ++x) map += std::string(32, x == 0 ? '2' : '1') + "\r\n";
    folder.write("map/Last.txt", map);
    WindowOnFolder w(folder);
    ASSERT_EQ(w->overlayPanel().mapList().count(), 10001);
    EXPECT_EQ(w->overlayPanel().mapList().itemText(10000), "Last");

    w->menu().chooseMapCommand->trigger();
    w->overlayPanel().mapList().setSelectedIndex(10000);
    // Chooses the last name and reads its map file into the preview.
    w->previewSelectedMap();
    EXPECT_TRUE(w.errors().empty());
    EXPECT_EQ(w.core().mapPreview().surface().pixel(1, 1), rgb(255, 255, 0)); // column 0 is yellow
    EXPECT_EQ(w.core().mapPreview().surface().pixel(5, 1), rgb(255, 0, 0));
    // Loading the previewed map sets its colour count and cells.
    w->loadPreviewedMap();
    EXPECT_TRUE(w.errors().empty());
    EXPECT_EQ(w.game().colourCount, 4);
    EXPECT_EQ(w.game().board.at(0, 0), 2);
    EXPECT_EQ(w.game().board.at(1, 31), 1);
}

TEST(WindowStart, AHugeMapCountCannotHangTheStart)
{
    GameFolder folder;
    // 2147483647 is INT_MAX; the list stops at 10000 names, so the empty names past 'A' are
    // capped.
    folder.write("config.ini", "2\r\n2147483647\r\nA\r\n");
    WindowOnFolder w(folder);
    EXPECT_EQ(w->overlayPanel().mapList().count(), 10000);
    EXPECT_EQ(w->overlayPanel().mapList().itemText(0), "A");
}

TEST(WindowStart, RestartDealsWithTheCurrentColourCountAndResetsScoreAndMessages)
{
    const GameFolder folder;
    WindowOnFolder w(folder);
    w.game().colourCount = 3;
    w.game().score = 99;
    // A live message with value 12 and life 5.
    w.core().tickState().messages[4].value = 12;
    w.core().tickState().messages[4].life = 5;
    w->start();
    EXPECT_EQ(w.game().score, 0);
    EXPECT_EQ(w.core().tickState().messages[4].value, 0);
    EXPECT_EQ(w.core().tickState().messages[4].life, 5); // only the value is freed
    // The restart deals with colourCount 3, so the one-colour board is gone and every cell holds a
    // code from 1 to 3.
    EXPECT_FALSE(allCells(w.game().board, 1));
    for (int x = 0; x < Board::kSize; ++x)
        for (int y = 0; y < Board::kSize; ++y) EXPECT_TRUE(w.game().board.at(x, y) >= 1 && w.game().board.at(x, y) <= 3);
}

TEST(WindowStart, TheFirstTickShowsTheFrameOnTheWindow)
{
    const GameFolder folder;
    WindowOnFolder w(folder);
    w->runWindowTick();
    // The frame is 600×512, and after the first tick the window shows that same image.
    EXPECT_EQ(w.core().frame().surface().width(), 600);
    EXPECT_EQ(w.core().frame().surface().height(), 512);
    EXPECT_EQ(w->clientArea().shown().image(), w.core().frame().surface().image());
    // Pixel (5,5) carries the fixture's colour for texture set 1.
    EXPECT_EQ(w->clientArea().shown().pixel(5, 5), testing::fixtureTextureColour(1, 1));
}

TEST(WindowStart, TicksAfterAStartThatStoppedEarlyDrawOnTheDesignSizedFrame)
{
    GameFolder folder;
    // The start stops at history.txt, before the layout.
    std::filesystem::remove(folder / "history.txt");
    WindowOnFolder w(folder);
    w->runWindowTick();
    // The frame keeps a width of 105 while the client area, never laid out, is 496 wide.
    EXPECT_EQ(w.core().frame().surface().width(), 105);
    EXPECT_EQ(w->clientArea().shown().width(), 496);
}

} // namespace
} // namespace lumera
