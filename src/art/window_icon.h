#pragma once

#include <QIcon>

namespace lumera {

inline constexpr int kWindowIconSize = 32;

// The window's own 32 x 32 icon, every window's and every box's: the game
// icon as drawn at build time (art/game_icon.h draws it at any size).
QIcon windowIcon32();

} // namespace lumera
