#pragma once

// What the window tells assistive technology, and all it knows of it: the
// window's parts include this header of the access room and no other.
// Each call does nothing while no client listens.

class QAction;
class QObject;

namespace lumera {

class ClientArea;
struct DrawnPosition;
struct PressOutcome;

// Makes Qt ask the game for the interfaces of its own parts; once a run.
void installGameAccessibility();

// Where the board and the panel on `area` are read from: what the last
// tick that drew showed, kept by the game core.
void readBoardFrom(ClientArea& area, const DrawnPosition& drawn);

// After every tick: what a tick that drew changed on the board and the
// panel, and, once the board has settled after a press, the cell under the
// keyboard's cursor.
void announceTick(ClientArea& area);
// The board took the keyboard: the cursor's cell becomes the focus.
void announceBoardFocus(ClientArea& area);
// The keyboard's cursor showed or moved: what its cell shows is spoken.
void announceCursorMove(ClientArea& area);
// A left press on the board: what it scored and the score after it.
void announcePress(ClientArea& area, const PressOutcome& outcome, int scoreAfter);
// A part's name changed.
void announceRename(QObject& part);

// Sets a menu item's check mark, and tells listeners when it changed.
void showCheckMark(QAction& item, bool checked);

} // namespace lumera
