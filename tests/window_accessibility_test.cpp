#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QTest>
#include <climits>
#include <string>
#include <vector>

#include "app/access/accessibility.h"
#include "app/access/board_words.h"
#include "app/access/readable_russian.h"
#include "app/window/main_window.h"
#include "window_on_folder.h"

namespace lumera {
namespace {

using testing::GameFolder;
using testing::WindowOnFolder;

// --- words ---------------------------------------------------------------------

TEST(BoardWordsTest, ACellIsNamedByWhatItShows)
{
    const std::vector<std::pair<CellCode, const char*>> rows{
        {1, "Красный"}, {2, "Желтый"}, {3, "Синий"}, {4, "Зеленый"}, {5, "Розовый"}, {6, "Голубой"},
        {0, "Розовый с меткой"}, {7, "Пузырь"}, {8, "Пузырь"}, {9, "Пусто"}, {42, "Неизвестно"}, {-1, "Неизвестно"},
    };
    for (const auto& [code, word] : rows) EXPECT_EQ(cellWord(code).toStdString(), word) << "code " << code;
}

TEST(BoardWordsTest, AGroupIsDescribedWithRussianPlurals)
{
    const std::vector<std::pair<PressOutcome, const char*>> rows{
        {{2, 4}, "Группа из 2 клеток: 4 очка"},
        {{5, 25}, "Группа из 5 клеток: 25 очков"},
        {{11, 121}, "Группа из 11 клеток: 121 очко"},
        {{12, 144}, "Группа из 12 клеток: 144 очка"},
        {{21, 441}, "Группа из 21 клетки: 441 очко"},
        {{1024, 1048576}, "Группа из 1024 клеток: 1048576 очков"},
        {{0, 0}, "Не убирается"},
    };
    for (const auto& [outcome, text] : rows) EXPECT_EQ(groupDescription(outcome).toStdString(), text);
}

TEST(BoardWordsTest, ThePanelHasACountLineForEachColourInPlayThenTheScore)
{
    DrawnPosition drawn;
    drawn.tally = CodeTally{7, 1, 2, 3, 4, 5, 6};
    const std::vector<std::pair<std::int32_t, const char*>> rows{
        {0, "Очки=-5"},
        {2, "Красный=1\nЖелтый=2\nОчки=-5"},
        {6, "Красный=1\nЖелтый=2\nСиний=3\nЗеленый=4\nРозовый=5\nГолубой=6\nОчки=-5"},
        {9, "Красный=1\nЖелтый=2\nСиний=3\nЗеленый=4\nРозовый=5\nГолубой=6\nОчки=-5"},
    };
    drawn.score = -5;
    for (const auto& [colourCount, text] : rows) {
        drawn.colourCount = colourCount;
        EXPECT_EQ(panelText(drawn).toStdString(), text) << colourCount << " colours";
    }
}

TEST(BoardWordsTest, APressIsToldWithItsPointsAndTheScore)
{
    const std::string howToStart = howAGameStarts().toStdString();
    const struct {
        PressOutcome outcome;
        std::int32_t colourCount, score;
        std::string said;
    } rows[] = {
        {{3, 9}, 3, 9, "Убрано 3 клетки: 9 очков. Всего 9"},
        {{21, 441}, 4, 1000, "Убрано 21 клетка: 441 очко. Всего 1000"},
        {{5, 25}, 6, 25, "Убрано 5 клеток: 25 очков. Всего 25"},
        {{0, 0}, 3, 7, "Не убирается"},
        {{0, 0}, 0, 0, howToStart},
    };
    for (const auto& row : rows)
        EXPECT_EQ(pressMessage(row.outcome, row.colourCount, row.score).toStdString(), row.said);
    EXPECT_NE(howToStart.find("F10"), std::string::npos);
}

TEST(ReadableRussianTest, LatinLookAlikesInRussianWordsBecomeCyrillic)
{
    const std::pair<const char*, const char*> rows[] = {
        {"Отключить cетку", "Отключить сетку"},                                         // a Latin c
        {"Для пpодолжения нажмите", "Для продолжения нажмите"},                         // a Latin p
        {"Second map", "Second map"},                                                   // no Russian word
        {"cp1251 и Xорошо, OK", "cp1251 и Хорошо, OK"},                                 // only the Russian word
        {"", ""},
    };
    for (const auto& [caption, readable] : rows)
        EXPECT_EQ(readableRussian(QString::fromUtf8(caption)).toStdString(), readable) << caption;
}

// --- the window through QAccessible ---------------------------------------------

struct HeardEvent {
    QAccessible::Event type;
    QAccessible::Role role;
    std::string name;
};

std::vector<HeardEvent> heard;

void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* about = event->accessibleInterface();
    if (!about) return;

    heard.push_back({event->type(), about->role(), about->text(QAccessible::Name).toStdString()});
}

std::string nameOf(QAccessibleInterface* part)
{
    return part ? part->text(QAccessible::Name).toStdString() : "(none)";
}

class WindowAccessibilityTest : public ::testing::Test {
protected:
    WindowAccessibilityTest() : w(folder)
    {
        listenToAccessibilityForTests(hear);
        w->show();
        w.game().colourCount = 3;
        w.game().board = Board::fromText("1122\n1233\n3333", 2);
        w->runWindowTick();
        heard.clear();
    }
    ~WindowAccessibilityTest() override
    {
        listenToAccessibilityForTests(nullptr);
        heard.clear();
    }

    QAccessibleInterface* area() { return QAccessible::queryAccessibleInterface(&w->clientArea()); }
    QAccessibleInterface* board() { return area()->child(0); }
    QAccessibleInterface* panel() { return area()->child(1); }
    QAccessibleInterface* cell(int row, int column) { return board()->tableInterface()->cellAt(row, column); }
    QAccessibleInterface* of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

    // Ticks as the window does until a tick is skipped: the board has settled.
    void settle()
    {
        for (int i = 0; i < 300; ++i) {
            const std::uint64_t drawn = w.core().drawnPosition().ticksDrawn;
            w->runWindowTick();
            if (w.core().drawnPosition().ticksDrawn == drawn) return;
        }
    }

    std::vector<HeardEvent> heardOf(QAccessible::Role role, QAccessible::Event type)
    {
        std::vector<HeardEvent> found;
        for (const HeardEvent& event : heard)
            if (event.role == role && event.type == type) found.push_back(event);
        return found;
    }

    GameFolder folder;
    WindowOnFolder w;
};

TEST_F(WindowAccessibilityTest, TheBoardIsATableOfCellsAndThePanelIsText)
{
    EXPECT_EQ(nameOf(area()), "Игра");
    ASSERT_EQ(board()->role(), QAccessible::Table);
    EXPECT_EQ(nameOf(board()), "Поле");
    ASSERT_NE(board()->tableInterface(), nullptr);
    EXPECT_EQ(board()->tableInterface()->rowCount(), 32);
    EXPECT_EQ(board()->tableInterface()->columnCount(), 32);
    EXPECT_EQ(board()->childCount(), 1024);

    struct Row {
        int row, column;
        const char* name;
        const char* description;
    };
    const std::vector<Row> rows{
        {0, 0, "Красный", "Ряд 1, столбец 1. Группа из 3 клеток: 9 очков"},
        {1, 1, "Желтый", "Ряд 2, столбец 2. Не убирается"},
        {2, 3, "Синий", "Ряд 3, столбец 4. Группа из 6 клеток: 36 очков"},
        {31, 31, "Желтый", "Ряд 32, столбец 32. Группа из 1014 клеток: 1028196 очков"},
    };
    for (const Row& row : rows) {
        QAccessibleInterface* c = cell(row.row, row.column);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->role(), QAccessible::Cell);
        EXPECT_EQ(nameOf(c), row.name) << row.row << ", " << row.column;
        EXPECT_EQ(c->text(QAccessible::Description).toStdString(), row.description);
        EXPECT_EQ(c->tableCellInterface()->rowIndex(), row.row);
        EXPECT_EQ(c->tableCellInterface()->columnIndex(), row.column);
        EXPECT_EQ(c->parent(), board());
        EXPECT_EQ(board()->indexOfChild(c), row.row * 32 + row.column);
        EXPECT_FALSE(c->state().invisible);
    }
    EXPECT_EQ(board()->child(33), cell(1, 1));

    EXPECT_EQ(panel()->role(), QAccessible::StatusBar);
    ASSERT_NE(panel()->textInterface(), nullptr);
    const std::string panelText = "Красный=3\nЖелтый=1015\nСиний=6\nОчки=0";
    EXPECT_EQ(panel()->textInterface()->text(0, -1).toStdString(), panelText);
    EXPECT_EQ(panel()->textInterface()->characterCount(), QString::fromStdString(panelText).size());
    EXPECT_EQ(panel()->textInterface()->text(10, 16).toStdString(), "Желтый");
    EXPECT_EQ(nameOf(panel()), panelText);
}

// A client may ask for any range; the answer is always a part of the text.
TEST_F(WindowAccessibilityTest, ThePanelsTextAnswersAnyRange)
{
    QAccessibleTextInterface& text = *panel()->textInterface();
    const QString all = text.text(0, -1);
    const struct {
        int start, end;
        QString expected;
    } rows[] = {
        {-5, 7, all.left(7)},
        {7, 3, QString()},
        {0, 1'000'000, all},
        {1'000'000, 2'000'000, QString()},
        {INT_MIN, INT_MAX, all},
        {3, -1, all.mid(3)},
    };
    for (const auto& row : rows) EXPECT_EQ(text.text(row.start, row.end), row.expected) << row.start << ", " << row.end;
    for (const int offset : {-1, static_cast<int>(all.size()) + 1, INT_MAX}) {
        int start = 0;
        int end = 0;
        EXPECT_EQ(text.attributes(offset, &start, &end), QString());
        EXPECT_EQ(std::pair(start, end), std::pair(-1, -1)) << offset;
    }
}

TEST_F(WindowAccessibilityTest, ACellsActionIsALeftClickThere)
{
    GameFolder otherFolder;
    WindowOnFolder clicked(otherFolder);
    clicked->show();
    clicked.game() = w.game();

    QAccessibleInterface* corner = cell(1, 0);
    ASSERT_NE(corner->actionInterface(), nullptr);
    EXPECT_EQ(corner->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    corner->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(&clicked->clientArea(), Qt::LeftButton, {}, QPoint(8, 24));

    EXPECT_EQ(w.game().board, Board::fromText("7722\n7233\n3333", 2));
    EXPECT_EQ(w.game().score, 9);
    EXPECT_EQ(w.game(), clicked.game()); // the message rises from the cell's centre, as the click's does
}

TEST_F(WindowAccessibilityTest, ATickThatDrawsSendsAHandfulOfEvents)
{
    panel(); // a client has read the panel
    w->runWindowTick();
    EXPECT_TRUE(heard.empty()) << "a skipped tick is silent";

    QAccessibleInterface* pressed = cell(0, 0);
    const QAccessible::Id removedId = QAccessible::uniqueId(cell(1, 0)); // in the pressed group
    pressed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(nameOf(cell(0, 0)), "Красный") << "a cell reads as shown until a tick draws it";
    heard.clear();

    w->runWindowTick();
    EXPECT_TRUE(heardOf(QAccessible::Cell, QAccessible::NameChanged).empty());
    EXPECT_EQ(heardOf(QAccessible::StatusBar, QAccessible::TextUpdated).size(), 1u);
    EXPECT_LE(heard.size(), 2u);
    EXPECT_EQ(nameOf(panel()), "Красный=0\nЖелтый=1015\nСиний=6\nОчки=9");
    // The cells are made anew, so no client keeps a name the board no longer shows.
    EXPECT_NE(QAccessible::uniqueId(cell(1, 0)), removedId);
    EXPECT_NE(nameOf(cell(0, 0)), "Красный");

    heard.clear();
    w->menu().item(Difficulty::veryHard)->trigger();
    w->runWindowTick();
    w->runWindowTick();
    EXPECT_LE(heard.size(), 4u) << "a deal is a handful of events, not one a cell";

    settle();
    heard.clear();
    w->runWindowTick();
    w->runWindowTick();
    EXPECT_TRUE(heard.empty()) << "a settled board is silent";
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr QAccessible::Event kMessage = QAccessible::Announcement;
#else
constexpr QAccessible::Event kMessage = QAccessible::DescriptionChanged;
#endif

// The focus is one object, the cursor's cell, wherever the cursor goes: a
// screen reader is told of it once, when the board takes the keyboard, and
// each move is a message it speaks at once.
TEST_F(WindowAccessibilityTest, TheFocusIsTheCursorsCellAndAMoveIsSpoken)
{
    ClientArea& clientArea = w->clientArea();
    heard.clear();
    ASSERT_TRUE(w.showActive());
    ASSERT_TRUE(clientArea.hasFocus()) << "the board has the keyboard from the start";
    QCoreApplication::processEvents();
    ASSERT_EQ(heardOf(QAccessible::Cell, QAccessible::Focus).size(), 1u) << "the board taking the keyboard";
    QAccessibleInterface* cursorCell = area()->focusChild();
    EXPECT_EQ(cursorCell, cell(0, 0));
    EXPECT_TRUE(cursorCell->state().focused);
    EXPECT_TRUE(cursorCell->state().focusable);

    heard.clear();
    QTest::keyClick(&clientArea, Qt::Key_Right); // shows the cursor where it is: the focus again
    EXPECT_EQ(heardOf(QAccessible::Cell, QAccessible::Focus).size(), 1u);
    heard.clear();
    QTest::keyClick(&clientArea, Qt::Key_Down);
    EXPECT_TRUE(heardOf(QAccessible::Cell, QAccessible::Focus).empty());
    EXPECT_EQ(heardOf(QAccessible::Cell, kMessage).size(), 1u);
    EXPECT_EQ(lastAnnouncedMessage().toStdString(), "Красный. Ряд 2, столбец 1. Группа из 3 клеток: 9 очков");
    EXPECT_EQ(area()->focusChild(), cursorCell) << "the same object";
    EXPECT_EQ(cell(1, 0), cursorCell);
    EXPECT_EQ(board()->indexOfChild(cursorCell), 32);
    EXPECT_EQ(cursorCell->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(cursorCell->tableCellInterface()->columnIndex(), 0);
    EXPECT_NE(cell(0, 0), cursorCell);
    EXPECT_FALSE(cell(0, 0)->state().focused);
    EXPECT_EQ(nameOf(cell(0, 0)), "Красный");

    heard.clear();
    QTest::mouseClick(&clientArea, Qt::MiddleButton, {}, QPoint(590, 10)); // hides the cursor
    EXPECT_TRUE(heard.empty()) << "a mouse press hiding the cursor says nothing";

    w->menu().chooseMapCommand->trigger();
    EXPECT_EQ(area()->focusChild(), nullptr) << "the chooser covers the board";
    EXPECT_FALSE(cursorCell->state().focused);
}

TEST_F(WindowAccessibilityTest, APressByKeyIsToldThenTheCellUnderTheCursorOnceTheBoardStandsStill)
{
    ASSERT_TRUE(w.showActive());
    ClientArea& clientArea = w->clientArea();
    QTest::keyClick(&clientArea, Qt::Key_Down);
    QTest::keyClick(&clientArea, Qt::Key_Down);
    heard.clear();
    QTest::keyClick(&clientArea, Qt::Key_Space);
    ASSERT_EQ(heardOf(QAccessible::Cell, kMessage).size(), 1u);
    EXPECT_EQ(lastAnnouncedMessage().toStdString(), "Убрано 3 клетки: 9 очков. Всего 9");

    heard.clear();
    settle();
    ASSERT_EQ(heardOf(QAccessible::Cell, kMessage).size(), 1u);
    EXPECT_EQ(lastAnnouncedMessage(), nameOf(cell(1, 0)).c_str() + QStringLiteral(". ") +
                                          cell(1, 0)->text(QAccessible::Description));
    EXPECT_TRUE(heardOf(QAccessible::Cell, QAccessible::Focus).empty());
}

TEST_F(WindowAccessibilityTest, TheFirstBoardTellsHowAGameStarts)
{
    w.game().colourCount = 0;
    w.game().board = Board::fromText("", 1);
    w->runWindowTick();
    EXPECT_EQ(cell(5, 5)->text(QAccessible::Description), QStringLiteral("Ряд 6, столбец 6. ") + howAGameStarts());
}

TEST_F(WindowAccessibilityTest, CellsUnderTheOverlayPanelAreNotShownAndCannotBePressed)
{
    w->menu().chooseMapCommand->trigger();
    QAccessibleInterface* corner = cell(0, 0);
    EXPECT_TRUE(corner->state().invisible);
    EXPECT_TRUE(board()->state().invisible);
    EXPECT_EQ(nameOf(corner), "");
    EXPECT_TRUE(corner->actionInterface()->actionNames().isEmpty());
    const Game before = w.game();
    corner->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.game(), before);
    EXPECT_FALSE(panel()->state().invisible) << "the status panel is never covered";
}

TEST_F(WindowAccessibilityTest, TheChooserIsNamedAndItsActionsPreviewAndLoad)
{
    OverlayPanel& overlay = w->overlayPanel();
    QAccessibleInterface* list = of(&overlay.mapList());
    QAccessibleInterface* preview = of(&overlay.mapPreview());
    EXPECT_TRUE(list->state().invisible);
    EXPECT_EQ(nameOf(list), "");

    w->menu().chooseMapCommand->trigger();
    w->runWindowTick();
    EXPECT_EQ(nameOf(of(&overlay)), "Выбор карты");
    EXPECT_FALSE(list->state().invisible);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(nameOf(list), "Карты");
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(nameOf(list->child(1)), "Second ");
    EXPECT_EQ(list->child(1)->role(), QAccessible::ListItem);
    EXPECT_EQ(nameOf(preview), "Предпросмотр карты");

    std::string map = "3\r\n";
    for (int column = 0; column < 32; ++column) map += std::string(32, '1') + "\r\n";
    folder.write("map/Second .txt", map);
    list->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(overlay.mapList().selectedIndex(), 1);
    EXPECT_TRUE(list->child(1)->state().selected);
    EXPECT_EQ(w.core().previewedMap(), 1);
    EXPECT_EQ(nameOf(preview), "Предпросмотр карты: Second ");
    EXPECT_FALSE(of(&overlay.previewCaption())->state().invisible);
    EXPECT_EQ(nameOf(of(&overlay.previewCaption())), "Для продолжения нажмите на изображение") << "a Cyrillic р";
    EXPECT_EQ(overlay.previewCaption().text().toStdString(), "Для пpодолжения нажмите на изображение") << "as drawn";

    ASSERT_TRUE(preview->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    preview->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(overlay.panelShown());
    EXPECT_EQ(w.game().colourCount, 3);
    EXPECT_TRUE(list->state().invisible);
    EXPECT_TRUE(preview->actionInterface()->actionNames().isEmpty()) << "a hidden preview offers no action";
}

TEST_F(WindowAccessibilityTest, TheHistoryIsReadOnlyWhileItShowsAndCoversTheChooser)
{
    OverlayPanel& overlay = w->overlayPanel();
    QAccessibleInterface* history = of(&overlay.historyView());
    ASSERT_NE(history->textInterface(), nullptr);
    EXPECT_TRUE(history->state().invisible);
    EXPECT_EQ(history->textInterface()->text(0, -1).toStdString(), "");
    EXPECT_EQ(history->textInterface()->characterCount(), 0);

    w->menu().historyCommand->trigger();
    EXPECT_FALSE(history->state().invisible);
    EXPECT_EQ(nameOf(history), "История");
    EXPECT_EQ(nameOf(of(&overlay)), "История");
    EXPECT_EQ(history->textInterface()->text(0, -1).toStdString(), "История\n");
    EXPECT_EQ(history->childCount(), 0);
    for (QWidget* covered : std::vector<QWidget*>{&overlay.mapList(), &overlay.mapPreview()}) {
        EXPECT_TRUE(of(covered)->state().invisible);
        EXPECT_FALSE(of(covered)->state().focusable);
    }
}

TEST_F(WindowAccessibilityTest, OptionItemsAreCheckableAndAnnounceTheirState)
{
    const std::vector<QAction*> items{w->menu().item(&Options::gridOff), w->menu().item(&Options::texturesOff),
                                      w->menu().textureSetItem(kLightTextures)};
    for (QAction* item : items) {
        QAccessibleInterface* option = of(item);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->role(), QAccessible::MenuItem);
        EXPECT_TRUE(option->state().checkable);
        EXPECT_EQ(option->state().checked, item->isChecked());
        auto* menu = qobject_cast<QMenu*>(item->associatedObjects().constFirst());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(option->parent(), of(menu));
        const int index = static_cast<int>(menu->actions().indexOf(item));
        EXPECT_EQ(option->parent()->indexOfChild(option), index) << "its true index";
        EXPECT_EQ(option->parent()->child(index), option);
    }
    EXPECT_EQ(nameOf(of(w->menu().item(&Options::gridOff))), "Отключить сетку") << "read with a Cyrillic с";

    QAccessibleInterface* grid = of(w->menu().item(&Options::gridOff));
    grid->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(w.core().settings().options.gridOff);
    EXPECT_TRUE(grid->state().checked);
    ASSERT_EQ(heardOf(QAccessible::MenuItem, QAccessible::StateChanged).size(), 1u);
    EXPECT_EQ(heardOf(QAccessible::MenuItem, QAccessible::StateChanged)[0].name, "Отключить сетку");

    heard.clear();
    w->runWindowTick();
    EXPECT_TRUE(heardOf(QAccessible::MenuItem, QAccessible::StateChanged).empty()) << "an unchanged mark is silent";
}

} // namespace
} // namespace lumera
