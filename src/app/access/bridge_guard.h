#pragma once

#include <QString>

class QAccessibleInterface;

namespace lumera {

// Puts a guard in front of Qt's AT-SPI bridge once the bridge is on the
// accessibility bus: every request a client sends the game's parts is
// screened (request_screening.h) before the bridge answers it, and one that
// does not fit is answered with an error instead. Does nothing where no
// bridge is (no display, no accessibility bus) or a guard already stands.
void guardAccessibilityBridge();

// Guards the bridge now, and again whenever assistive technology is
// switched on, before the bridge takes its first request. Once a run.
void keepAccessibilityBridgeGuarded();

// Tells clients that the part's description changed to `text`, on the bus
// itself: Qt's bridge sends the part in place of the text, which a screen
// reader cannot speak. Nothing without a bridge.
void sendDescriptionChange(QAccessibleInterface* part, const QString& text);

} // namespace lumera
