#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <cstdint>

#include "board/options.h"
#include "core/game_core.h"
#include "core/settings.h"

namespace lumera {

// The menu's rows, counted by the compiler. A new difficulty or texture set
// is one row here; the menu, its check marks and its handler follow from
// it. A new option is a row here too, once it has its field in Options and
// its line in data.ini (core/settings.h).
struct OptionRow {
    bool Options::*option;
    const char* caption;
};
inline constexpr auto kOptionRows = std::to_array<OptionRow>({
    {&Options::gridOff, "Отключить cетку"},
    {&Options::bubblesOff, "Отключить пузырьки"},
    {&Options::picturesOff, "Отключить картинки"},
    {&Options::bubblesBlink, "Не использовать гладкую анимацию"},
    {&Options::texturesOff, "Не использовать текстуру"},
    {&Options::floatingMessagesOff, "Отключить плавающие сообщения"},
});
// Options holds only its bools, one byte each: its size counts them.
static_assert(kOptionRows.size() == sizeof(Options), "a menu row for every option");

struct DifficultyRow {
    Difficulty difficulty;
    const char* caption;
};
inline constexpr auto kDifficultyRows = std::to_array<DifficultyRow>({
    {Difficulty::easy, "Легкая"},
    {Difficulty::medium, "Средняя"},
    {Difficulty::hard, "Тяжелая"},
    {Difficulty::veryHard, "Очень тяжлая"},
});

struct TextureSetRow {
    std::int32_t set;
    const char* caption;
};
inline constexpr auto kTextureSetRows = std::to_array<TextureSetRow>({
    {kLightTextures, "Светлая"},
    {kDarkTextures, "Темная"},
});

// The window's menu tree. Its checkable items show the settings; the window
// keeps their marks as the settings stand (MainWindow::onChoice).
struct MainMenu {
    QMenu* fileMenu = nullptr;            // "Файл"
    QAction* restartCommand = nullptr;    // "Заново"
    QMenu* randomBoardMenu = nullptr;     // "Случайное поле": a row per difficulty
    QMenu* pictureMenu = nullptr;         // "Изображение"
    QAction* chooseMapCommand = nullptr;  // "Выбрать" / "Отмена": the map chooser
    QAction* campaignCommand = nullptr;   // "Кампания", which does nothing
    QMenu* optionsMenu = nullptr;         // "Опции": a row per saved option
    QMenu* textureTypeMenu = nullptr;     // "Тип текстуры": a row per texture set
    QAction* historyCommand = nullptr;    // "История" / "Закрыть историю", on the bar itself
    std::array<QAction*, kOptionRows.size()> optionItems{};
    std::array<QAction*, kDifficultyRows.size()> difficultyItems{};
    std::array<QAction*, kTextureSetRows.size()> textureSetItems{};

    // Builds the tree on the bar.
    void build(QMenuBar* bar);

    // The item of a row; every row has one once the tree is built.
    QAction* item(bool Options::*option) const;
    QAction* item(Difficulty difficulty) const;
    QAction* textureSetItem(std::int32_t set) const;
};

} // namespace lumera
