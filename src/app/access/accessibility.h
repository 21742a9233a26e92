#pragma once

#include <QAccessible>

#include "app/access/game_accessibility.h"

namespace lumera {

// How assistive technology reads the game: Qt's accessibility interfaces for
// the game's own parts (the board as a table of cells, the status panel as
// a status bar, the map chooser, the history, the checkable menu items),
// made only when a client asks for them. The access room's own calls; the
// window's are in game_accessibility.h.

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
// Speaks `message` on behalf of `part` (the focused part), without moving
// the focus: an announcement where Qt has them (6.8 on), else a change of
// the part's description that carries the message, which screen readers
// speak for the focused part.
void announceMessage(QAccessibleInterface* part, const QString& message);
// The last message spoken so, for tests.
QString lastAnnouncedMessage();

// The view `readBoardFrom` gave for the area; none before it.
const DrawnPosition* drawnPositionOf(const ClientArea& area);

} // namespace lumera
