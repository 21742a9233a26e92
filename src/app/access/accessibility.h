#pragma once

#include <QAccessible>

class QAction;

namespace lumera {

class ClientArea;

// How assistive technology reads the game: Qt's accessibility interfaces for
// the game's own parts (the board as a table of cells, the status panel as
// text, the map chooser, the history, the checkable menu items), made only
// when a client asks for them.

// Makes Qt ask the game for the interfaces of its own parts; once a run.
void installGameAccessibility();

// Whether anyone listens for the game's accessibility events: Qt's bridge
// to a client, or a listener a test installed. While no one does, nothing
// is built.
bool accessibilityListened();
// Hands one of the game's events to whoever listens.
void sendAccessibilityEvent(QAccessibleEvent& event);
// Makes `listener` receive the game's own accessibility events in place of
// Qt's bridge, which is not there without a display; none puts the bridge
// back.
void listenToAccessibilityForTests(QAccessible::UpdateHandler listener);

// Tells listeners what a tick that drew changed on the board and the panel.
void announceDrawnTick(ClientArea& area);

// Sets a menu item's check mark, and tells listeners when it changed.
void showCheckMark(QAction& item, bool checked);

} // namespace lumera
