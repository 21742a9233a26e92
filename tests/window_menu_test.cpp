/*
 * Drives the main window through its menu and checks what the player would see: the overlay
 * panel's flags, visibility and command captions; a difficulty deal that keeps the score; option
 * and texture marks; a restart that restores data.ini's options; the whole menu tree; and keyboard
 * entry to the menu bar under each installed style. Most tests use a fixture that builds a fresh
 * game folder and a shown window on it. They trigger actions found through menu::Item accessors
 * and call runWindowTick where a result waits for a tick. The commands change game state at once,
 * while the texture marks and the painted client area change only on the tick.
 */
#include <gtest/gtest.h>

#include "menu_items.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "app/window/main_window.h"
#include "window_on_folder.h"

namespace lumera {
namespace {

namespace menu = testing::menu;

using testing::GameFolder;
using testing::WindowOnFolder;

// Each test gets its own folder and a window on it, shown before the body runs. folder is declared
// before w, so it is built first and can be passed to w's constructor, and it is destroyed after
// the window.
class WindowMenuTest : public ::testing::Test {
protected:
    WindowMenuTest() : w(folder) { w->show(); }

    // Finds the action through the given accessor in the window's menu and triggers it as a click
    // would; the tests read the command's effects right after it returns.
    void choose(menu::Item item) { item(w->menu())->trigger(); }

    GameFolder folder;
    WindowOnFolder w;
};

// One sequence of commands and what must hold after a single tick: the panel and history flags,
// and the captions of the map chooser and history commands.
struct OverlayCase {
    const char* name;
    std::vector<menu::Item> commands;
    bool panel;
    bool history;
    const char* chooserCaption;
    const char* historyCaption;
};

// Lets gtest name a failing row by its name instead of dumping the whole struct.
void PrintTo(const OverlayCase& c, std::ostream* os) { *os << c.name; }

class WindowOverlay : public WindowMenuTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(WindowOverlay, FlagsAndCaptionsAfterTheNextTick)
{
    const OverlayCase& c = GetParam();
    // Commands run in row order, and the order matters: history then chooseMap leaves only the
    // chooser, while chooseMap then history leaves both flags on.
    for (auto command : c.commands) choose(command);
    w->runWindowTick();
    EXPECT_EQ(w->overlayPanel().panelShown(), c.panel);
    EXPECT_EQ(w->overlayPanel().historyShown(), c.history);
    // The panel widget follows the panel flag alone; the history flag can stay on while the panel
    // is hidden, as in the DifficultyLeavesHistoryFlag row.
    EXPECT_EQ(w->overlayPanel().isVisible(), c.panel);
    EXPECT_EQ(w->overlayPanel().historyView().isVisible(), c.panel && c.history); // on screen only with both flags
    if (c.panel && c.history) { // and over the chooser, whichever of them was made first
        OverlayPanel& overlay = w->overlayPanel();
        // childAt returns the topmost visible child at that point, so the centre hits the history
        // view or one of its children only if the view lies above the chooser.
        QWidget* seen = overlay.childAt(overlay.rect().center());
        EXPECT_TRUE(seen == &overlay.historyView() || overlay.historyView().isAncestorOf(seen));
    }
    // Captions track the flags: the chooser reads "Отмена" while the panel is up and "Выбрать"
    // otherwise, and the history command reads "Закрыть историю" while the history flag is on,
    // even with the panel hidden.
    EXPECT_EQ(w->menu().chooseMapCommand->text(), QString::fromUtf8(c.chooserCaption));
    EXPECT_EQ(w->menu().historyCommand->text(), QString::fromUtf8(c.historyCaption));
}

// Rows build on one another. After history and a difficulty the panel is gone but the history flag
// stays, so a following history or chooseMap only clears that flag; a second press of either then
// opens its view. The generator turns each row's name into the test name, so names must stay
// unique.
INSTANTIATE_TEST_SUITE_P(
    Sequences, WindowOverlay,
    ::testing::Values(
        OverlayCase{"Board", {}, false, false, "Выбрать", "История"},
        OverlayCase{"History", {menu::history}, true, true, "Отмена", "Закрыть историю"},
        OverlayCase{"HistoryClosed", {menu::history, menu::history}, false, false, "Выбрать", "История"},
        OverlayCase{"Chooser", {menu::chooseMap}, true, false, "Отмена", "История"},
        OverlayCase{"ChooserClosed", {menu::chooseMap, menu::chooseMap}, false, false, "Выбрать", "История"},
        OverlayCase{"HistoryTurnsIntoChooser", {menu::history, menu::chooseMap}, true, false, "Отмена", "История"},
        OverlayCase{"HistoryFromChooser", {menu::chooseMap, menu::history}, true, true, "Отмена", "Закрыть историю"},
        OverlayCase{"HistoryOverAChooserMadeAfterIt", {menu::history, menu::chooseMap, menu::history}, true, true, "Отмена", "Закрыть историю"},
        OverlayCase{"DifficultyLeavesHistoryFlag", {menu::history, menu::easyBoard}, false, true, "Выбрать", "Закрыть историю"},
        OverlayCase{"ThenCloseHistoryChangesNothingVisible", {menu::history, menu::easyBoard, menu::history}, false, false, "Выбрать", "История"},
        OverlayCase{"ThenHistoryShowsAgain", {menu::history, menu::easyBoard, menu::history, menu::history}, true, true, "Отмена", "Закрыть историю"},
        OverlayCase{"ChooserWithStaleHistoryFlagOpensNothing", {menu::history, menu::easyBoard, menu::chooseMap}, false, false, "Выбрать", "История"},
        OverlayCase{"ThenChooserOpens", {menu::history, menu::easyBoard, menu::chooseMap, menu::chooseMap}, true, false, "Отмена", "История"},
        OverlayCase{"RestartClosesThePanel", {menu::chooseMap, menu::restart}, false, false, "Выбрать", "История"},
        OverlayCase{"CampaignDoesNothing", {menu::campaign}, false, false, "Выбрать", "История"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowMenuTest, ADifficultyDealsKeepsTheScoreAndItsTickClearsTheFrameFirst)
{
    w->runWindowTick();
    w.game().score = 250;
    w.core().tickState().messages[2] = FloatingMessage{5, 10, 10, 1, 20};
    // The surface's version is noted so the check after the command can show that dealing did not
    // draw on the frame.
    const std::uint64_t lastTick = w.core().frame().surface().version();
    choose(menu::hardBoard);
    // The hard board deals five colours and keeps the score and the floating message as they were.
    EXPECT_EQ(w.game().colourCount, 5);
    EXPECT_EQ(w.game().score, 250);
    EXPECT_EQ(w.core().tickState().messages[2].value, 5);
    EXPECT_EQ(w.core().frame().surface().version(), lastTick);
    w->runWindowTick();
    // The frame's bottom-right pixel, at 600×512, must be black after the tick.
    EXPECT_EQ(w.core().frame().surface().pixel(599, 511), kBlack);
    std::set<CellCode> codes;
    for (int x = 0; x < Board::kSize; ++x)
        for (int y = 0; y < Board::kSize; ++y) codes.insert(w.game().board.at(x, y));
    // Only the codes 1 to 5 appear, and each of them does, so the new deal used the five-colour
    // count.
    EXPECT_EQ(codes, (std::set<CellCode>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(w.errors().empty());
}

// The window shows the frame without a copy of its own; a command that
// draws on the frame between two ticks must not show through before the
// next tick does.
TEST_F(WindowMenuTest, ADifficultyLeavesTheLastTickOnTheWindowUntilTheNext)
{
    w->runWindowTick();
    // A deep copy, so later drawing on the frame's surface cannot change the saved image.
    const QImage lastTick = w.core().frame().surface().image().copy();
    // The last tick must have painted something other than black at this pixel; otherwise the test
    // stops here.
    ASSERT_NE(lastTick.pixel(300, 300), qRgb(0, 0, 0));
    choose(menu::hardBoard);
    // grab renders the client area as it would paint now; it is converted to RGB32 before being
    // compared with frame images.
    const auto painted = [&] { return w->clientArea().grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // After the command, the client area still holds the last tick's image and paints exactly
    // that.
    EXPECT_EQ(w->clientArea().shown().image(), lastTick);
    EXPECT_EQ(painted(), lastTick);
    w->runWindowTick();
    EXPECT_EQ(painted(), w.core().frame().surface().image());
    // The tick brought the newly dealt board, so the window no longer matches the old frame.
    EXPECT_NE(painted(), lastTick);
}

TEST_F(WindowMenuTest, PicturesOffKeepsThePictureAMissingOneIsReported)
{
    // The pictures are removed after the window has started, so the start-up itself loaded a
    // picture and left the option enabled.
    std::filesystem::remove(folder / "pic/1.bmp");
    std::filesystem::remove(folder / "pic/2.bmp");
    const QImage before = w.core().backgroundPicture().surface().image().copy();
    choose(menu::picturesOff);
    choose(menu::easyBoard);
    choose(menu::chooseMap);
    // With pictures off, neither a new deal nor opening the chooser reads a picture, so nothing is
    // reported.
    EXPECT_TRUE(w.errors().empty());
    choose(menu::picturesOff);
    choose(menu::mediumBoard);
    ASSERT_EQ(w.errors().size(), 1u);
    // rfind with position 0 can only match at the start, so this checks that the one error begins
    // with the open-file message.
    EXPECT_EQ(w.errors()[0].rfind("Cannot open file \"", 0), 0u);
    EXPECT_EQ(w.game().colourCount, 4); // dealt before the picture failed
    // The failed read leaves the background picture from the start-up in place.
    EXPECT_EQ(w.core().backgroundPicture().surface().image(), before);
}

TEST_F(WindowMenuTest, EachOptionTogglesOnlyItsOwnMark)
{
    // The six on/off options; in the inner loop, other == option picks out the item just chosen,
    // so exactly one mark is expected.
    menu::Item options[] = {menu::gridOff, menu::bubblesOff, menu::picturesOff, menu::bubblesBlink, menu::texturesOff, menu::floatingMessagesOff};
    for (auto option : options) {
        choose(option);
        for (auto other : options) EXPECT_EQ(other(w->menu())->isChecked(), other == option);
        choose(option);
        EXPECT_FALSE(option(w->menu())->isChecked());
    }
    // None of these toggles marks the light texture type.
    EXPECT_FALSE(menu::lightTextures(w->menu())->isChecked());
}

TEST_F(WindowMenuTest, AGreyedPicturesOptionCannotBeChosen)
{
    // A second window on a folder without pictures; its start-up greys "Отключить картинки" and
    // checks it.
    GameFolder noPictures;
    std::filesystem::remove(noPictures / "pic/1.bmp");
    std::filesystem::remove(noPictures / "pic/2.bmp");
    WindowOnFolder grey(noPictures);
    // Triggering a disabled QAction does nothing, so the mark stays as the start-up set it.
    menu::picturesOff(grey->menu())->trigger();
    EXPECT_TRUE(menu::picturesOff(grey->menu())->isChecked());
}

TEST_F(WindowMenuTest, TheTickMarksTheTextureSetInUse)
{
    w->runWindowTick();
    EXPECT_TRUE(menu::darkTextures(w->menu())->isChecked());
    EXPECT_FALSE(menu::lightTextures(w->menu())->isChecked());
    choose(menu::lightTextures);
    EXPECT_FALSE(menu::lightTextures(w->menu())->isChecked()); // the command leaves the marks to the tick
    w->runWindowTick();
    EXPECT_TRUE(menu::lightTextures(w->menu())->isChecked());
    EXPECT_FALSE(menu::darkTextures(w->menu())->isChecked());
    // The settings already hold set 2; the marks above changed only on the tick.
    EXPECT_EQ(w.core().settings().textureSet, 2);
    w->runWindowTick();
    // The third tick paints with the light set: pixel (5,5) carries the fixture's colour for set
    // 2, where the start test finds set 1's colour.
    EXPECT_EQ(w->clientArea().shown().pixel(5, 5), testing::fixtureTextureColour(2, 1));
}

TEST_F(WindowMenuTest, TextureTypeZeroMarksNeither)
{
    GameFolder zero;
    // Seven zero lines: six options off and texture type 0, which matches neither the dark item
    // (1) nor the light item (2).
    zero.write("data.ini", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    WindowOnFolder z(zero);
    z->runWindowTick();
    EXPECT_FALSE(menu::lightTextures(z->menu())->isChecked());
    EXPECT_FALSE(menu::darkTextures(z->menu())->isChecked());
}

TEST_F(WindowMenuTest, AMissingLightTextureThenDarkThenRestart)
{
    // Only the light set's file 4 is missing. The light set loads its files in order, stops there
    // and keeps the four before it.
    std::filesystem::remove(folder / "img/2/4.bmp");
    choose(menu::lightTextures);
    EXPECT_EQ(w.core().textures().count(), 4);
    // The set is recorded as light although it is incomplete, and the tick marks it.
    EXPECT_EQ(w.core().settings().textureSet, 2);
    w->runWindowTick();
    EXPECT_TRUE(menu::lightTextures(w->menu())->isChecked());

    choose(menu::darkTextures);
    // Switching away from the incomplete set reports "Invalid ImageList Index.", leaves no
    // textures and still records set 1.
    EXPECT_EQ(w.errors().back(), "Invalid ImageList Index.");
    EXPECT_EQ(w.core().textures().count(), 0);
    EXPECT_EQ(w.core().settings().textureSet, 1);
    choose(menu::lightTextures);
    EXPECT_EQ(w.errors().back(), "Invalid ImageList Index.");
    // Three errors in all: one raised before the dark switch by the incomplete light set, then one
    // for each switch.
    EXPECT_EQ(w.errors().size(), 3u);

    choose(menu::restart);
    // A restart reads the whole dark set again, with the type taken from data.ini.
    EXPECT_EQ(w.core().textures().count(), GameFiles::kTexturesPerSet);
    EXPECT_EQ(w.core().settings().textureSet, 1); // as data.ini holds it
}

TEST_F(WindowMenuTest, RestartPutsBackTheSavedOptions)
{
    // These options are changed from the menu but never saved; the restart reads data.ini again
    // and drops them, while keeping the colour count of the last deal.
    choose(menu::gridOff);
    choose(menu::texturesOff);
    choose(menu::lightTextures);
    choose(menu::veryHardBoard);
    w.game().score = 40;
    choose(menu::restart);
    EXPECT_FALSE(menu::gridOff(w->menu())->isChecked());
    EXPECT_FALSE(menu::texturesOff(w->menu())->isChecked());
    EXPECT_EQ(w.core().settings().textureSet, 1);
    EXPECT_EQ(w.game().score, 0);
    EXPECT_EQ(w.game().colourCount, 6); // a restart deals with the last count
}

} // namespace
} // namespace lumera

namespace lumera {
namespace {

// One menu action, flattened into its caption, its parent's caption and three flags. The defaulted
// == compares every field, so EXPECT_EQ on two vectors reports the rows that differ.
struct MenuRow {
    std::string caption; // UTF-8, byte for byte
    std::string parent;  // "" for the bar itself
    bool checkable;
    bool enabled;
    bool checked;
    friend bool operator==(const MenuRow&, const MenuRow&) = default;
};

// Prints every field, so a mismatch shows which caption and flag differ.
void PrintTo(const MenuRow& r, std::ostream* os)
{
    *os << '"' << r.caption << "\" under \"" << r.parent << "\" checkable " << r.checkable << " enabled " << r.enabled
        << " checked " << r.checked;
}

// Walks the actions depth first. Each action is recorded before the actions of its submenu, which
// are filed under its caption, so rows come out in the order the menus show them from top to
// bottom.
void collect(const QList<QAction*>& actions, const std::string& parent, std::vector<MenuRow>& rows)
{
    for (const QAction* action : actions) {
        const std::string caption = action->text().toStdString();
        rows.push_back({caption, parent, action->isCheckable(), action->isEnabled(), action->isChecked()});
        if (action->menu()) collect(action->menu()->actions(), caption, rows);
    }
}

// The whole tree as the player meets it after the first tick on settings
// with every option off and the dark textures. "Отключить cетку" has a
// Latin c, as the game always had.
TEST_F(WindowMenuTest, TheWholeMenuTree)
{
    // The first tick sets the texture marks, so "Темная" is checked below.
    w->runWindowTick();
    std::vector<MenuRow> rows;
    collect(w->menuBar()->actions(), "", rows);
    const std::string latinC = "\x63"; // spelled out, so no editor can turn it Cyrillic
    // Only the six options and the two texture types are checkable. Every item is enabled, since
    // this folder has both pictures, and "Темная" is the one checked item.
    const std::vector<MenuRow> expected = {
        {"Файл", "", false, true, false},
        {"Заново", "Файл", false, true, false},
        {"Случайное поле", "Файл", false, true, false},
        {"Легкая", "Случайное поле", false, true, false},
        {"Средняя", "Случайное поле", false, true, false},
        {"Тяжелая", "Случайное поле", false, true, false},
        {"Очень тяжлая", "Случайное поле", false, true, false},
        {"Изображение", "Файл", false, true, false},
        {"Выбрать", "Изображение", false, true, false},
        {"Кампания", "Файл", false, true, false},
        {"Опции", "", false, true, false},
        {"Отключить " + latinC + "етку", "Опции", true, true, false},
        {"Отключить пузырьки", "Опции", true, true, false},
        {"Отключить картинки", "Опции", true, true, false},
        {"Не использовать гладкую анимацию", "Опции", true, true, false},
        {"Не использовать текстуру", "Опции", true, true, false},
        {"Отключить плавающие сообщения", "Опции", true, true, false},
        {"Тип текстуры", "Опции", false, true, false},
        {"Светлая", "Тип текстуры", true, true, false},
        {"Темная", "Тип текстуры", true, true, true},
        {"История", "", false, true, false},
    };
    EXPECT_EQ(rows, expected);
}

// A style (or a desktop theme behind it) that leaves Alt alone.
class AltKeyIgnored : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the base style it is given.
    explicit AltKeyIgnored(QStyle* base) : QProxyStyle(base) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // A value of 0 for this hint keeps QMenuBar from moving into the bar on a lone Alt press;
        // every other hint comes from the base style.
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Every style this machine has, and one that ignores Alt.
std::vector<QString> stylesToTry()
{
    // One name for each style the style factory can create on this machine.
    std::vector<QString> styles;
    for (const QString& name : QStyleFactory::keys()) styles.push_back(name);
    // Not a factory key: MenuKeys builds this style by hand when it meets the name.
    styles.push_back(QStringLiteral("AltKeyIgnored"));
    return styles;
}

// F10 and a press of Alt alone reach the menus under every style, whatever
// that style does with them by itself.
class MenuKeys : public ::testing::TestWithParam<QString> {
protected:
    // The current style's name is kept so the destructor can restore it. The new style is set
    // before the test body creates its window; the Alt-ignoring one wraps Fusion, which is built
    // into Qt Widgets.
    MenuKeys() : previousStyle_(QApplication::style()->name())
    {
        if (GetParam() == QStringLiteral("AltKeyIgnored"))
            QApplication::setStyle(new AltKeyIgnored(QStyleFactory::create(QStringLiteral("Fusion"))));
        else
            QApplication::setStyle(GetParam());
    }
    // Restores the style, so later tests in the same process see the one they started with.
    ~MenuKeys() override { QApplication::setStyle(previousStyle_); }

private:
    QString previousStyle_;
};

TEST_P(MenuKeys, F10OpensTheFirstMenu)
{
    GameFolder folder;
    WindowOnFolder w(folder);
    // Key clicks go to the focused window, so the window must be shown and active; the test stops
    // otherwise.
    ASSERT_TRUE(w.showActive());
    QTest::keyClick(&w.window(), Qt::Key_F10);
    // Waits up to 2000 ms, processing events, for the File menu to become the active popup.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == w->menu().fileMenu; }, 2000));
    // Closes any popup left open so it does not hold input during the next test.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// Alt alone moves the keyboard into the bar and shows it there: the first
// title looks other than it did, under every style; Down opens its menu.
TEST_P(MenuKeys, AltAloneShowsTheFirstTitleWithTheKeyboardAndDownOpensItsMenu)
{
    GameFolder folder;
    WindowOnFolder w(folder);
    ASSERT_TRUE(w.showActive());
    QMenuBar& bar = *w->menuBar();
    const QRect title = bar.actionGeometry(w->menu().fileMenu->menuAction());
    // The File title as drawn before Alt, for comparison afterwards.
    const QImage before = bar.grab(title).toImage();
    QTest::keyClick(&w.window(), Qt::Key_Alt);
    EXPECT_EQ(bar.activeAction(), w->menu().fileMenu->menuAction());
    // The title must look different once the keyboard is in the bar, whatever the style draws.
    EXPECT_NE(bar.grab(title).toImage(), before);
    // Down goes to the active popup if Alt opened one, and to the bar otherwise.
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : &bar, Qt::Key_Down);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == w->menu().fileMenu; }, 2000));
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// One test instance per style name; the name also names the test.
INSTANTIATE_TEST_SUITE_P(Styles, MenuKeys, ::testing::ValuesIn(stylesToTry()),
                         [](const auto& row) { return row.param.toStdString(); });

} // namespace
} // namespace lumera
