#pragma once

class QMenuBar;
class QWidget;

namespace lumera {

// Opens the menu bar from the keyboard under any style and window manager.
// F10 opens the first menu, as on most desktops (Qt leaves F10 to the
// style, and most styles do nothing with it). A press and release of Alt
// alone reaches the bar too: where the style takes Alt to the bar itself
// (Windows, and Fusion on most desktops) it does so, and the bar shows the
// first title as current; where it does not (some desktop themes) Alt
// opens the first menu. Either way the arrows, Return and Escape then work
// as usual.
void openMenusFromTheKeyboard(QWidget& window, QMenuBar& bar);

} // namespace lumera
