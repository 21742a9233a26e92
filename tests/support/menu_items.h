/*
 * Gives each menu command a function of type Item, so test tables can list commands as plain
 * pointers and resolve them against whatever built MainMenu they test. Restart, choose map,
 * campaign and history are read straight from MainMenu's fields. Difficulties, options and texture
 * sets are found through MainMenu's lookups.
 */
#pragma once

#include <QAction>

#include "app/window/main_menu.h"

// The window's menu items as tests name them in their tables: each a
// function that finds its item in a built menu.
namespace lumera::testing::menu {

using Item = QAction* (*)(const MainMenu&);

inline QAction* restart(const MainMenu& m) { return m.restartCommand; }
inline QAction* chooseMap(const MainMenu& m) { return m.chooseMapCommand; }
inline QAction* campaign(const MainMenu& m) { return m.campaignCommand; }
inline QAction* history(const MainMenu& m) { return m.historyCommand; }
// Difficulty items are looked up by their Difficulty value.
inline QAction* easyBoard(const MainMenu& m) { return m.item(Difficulty::easy); }
inline QAction* mediumBoard(const MainMenu& m) { return m.item(Difficulty::medium); }
inline QAction* hardBoard(const MainMenu& m) { return m.item(Difficulty::hard); }
inline QAction* veryHardBoard(const MainMenu& m) { return m.item(Difficulty::veryHard); }
// Option items are looked up by a pointer to the Options member they toggle.
inline QAction* gridOff(const MainMenu& m) { return m.item(&Options::gridOff); }
inline QAction* bubblesOff(const MainMenu& m) { return m.item(&Options::bubblesOff); }
inline QAction* picturesOff(const MainMenu& m) { return m.item(&Options::picturesOff); }
inline QAction* bubblesBlink(const MainMenu& m) { return m.item(&Options::bubblesBlink); }
inline QAction* texturesOff(const MainMenu& m) { return m.item(&Options::texturesOff); }
inline QAction* floatingMessagesOff(const MainMenu& m) { return m.item(&Options::floatingMessagesOff); }
// Texture-set items are looked up by the set's constant.
inline QAction* lightTextures(const MainMenu& m) { return m.textureSetItem(kLightTextures); }
inline QAction* darkTextures(const MainMenu& m) { return m.textureSetItem(kDarkTextures); }

} // namespace lumera::testing::menu
