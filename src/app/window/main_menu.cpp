/*
 * Builds the menu tree on a bar from the row tables and finds a row's item by its key. Each item
 * array is filled in row order, so index i of an array holds the item of row i of its table. The
 * lookups rely on that order and on build having run first.
 */
#include "app/window/main_menu.h"

#include <cassert>

namespace lumera {
namespace {

// Adds a plain item whose caption is read as UTF-8, the encoding of the tables' Cyrillic literals.
QAction* command(QMenu* parent, const char* caption)
{
    return parent->addAction(QString::fromUtf8(caption));
}

QAction* option(QMenu* parent, const char* caption)
{
    QAction* action = command(parent, caption);
    action->setCheckable(true);
    return action;
}

// The item of the row whose key is `key`.
template <typename Rows, typename Key, typename Field>
QAction* itemOf(const Rows& rows, const std::array<QAction*, std::tuple_size_v<Rows>>& items, Field field, Key key)
{
    // The scan is linear. A key missing from the table fails the assert in debug builds, and
    // release builds return null.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].*field == key) return items[i];
    assert(!"a menu row for every key asked for");
    return nullptr;
}

} // namespace

void MainMenu::build(QMenuBar* bar)
{
    fileMenu = bar->addMenu(QStringLiteral("Файл"));
    restartCommand = command(fileMenu, "Заново");
    randomBoardMenu = fileMenu->addMenu(QStringLiteral("Случайное поле"));
    for (std::size_t i = 0; i < kDifficultyRows.size(); ++i)
        difficultyItems[i] = command(randomBoardMenu, kDifficultyRows[i].caption);
    pictureMenu = fileMenu->addMenu(QStringLiteral("Изображение"));
    chooseMapCommand = command(pictureMenu, "Выбрать");
    campaignCommand = command(fileMenu, "Кампания");

    optionsMenu = bar->addMenu(QStringLiteral("Опции"));
    for (std::size_t i = 0; i < kOptionRows.size(); ++i) optionItems[i] = option(optionsMenu, kOptionRows[i].caption);
    textureTypeMenu = optionsMenu->addMenu(QStringLiteral("Тип текстуры"));
    for (std::size_t i = 0; i < kTextureSetRows.size(); ++i)
        textureSetItems[i] = option(textureTypeMenu, kTextureSetRows[i].caption);

    // History is an action placed on the bar itself rather than a menu, so it opens no dropdown.
    historyCommand = bar->addAction(QStringLiteral("История"));
}

QAction* MainMenu::item(bool Options::*option) const
{
    return itemOf(kOptionRows, optionItems, &OptionRow::option, option);
}

QAction* MainMenu::item(Difficulty difficulty) const
{
    return itemOf(kDifficultyRows, difficultyItems, &DifficultyRow::difficulty, difficulty);
}

QAction* MainMenu::textureSetItem(std::int32_t set) const
{
    return itemOf(kTextureSetRows, textureSetItems, &TextureSetRow::set, set);
}

} // namespace lumera
