/*
 * Connects the game's widgets to Qt's accessibility layer. A factory, installed once, maps client
 * areas, overlay panels and their direct children, and checkable menu actions to the game's own
 * interfaces, and returns null for any other object. The window registers each area's drawn
 * position through readBoardFrom, and the area's interface reads it back through drawnPositionOf.
 * The announce calls go through listenedArea, which builds no interface while no one listens.
 * Every event goes either to a test listener, when one is set, or to Qt's bridge.
 */
#include "app/access/accessibility.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <utility>
#include <vector>

#include "app/access/board_accessible.h"
#include "app/access/bridge_guard.h"
#include "app/access/chooser_accessible.h"
#include "app/access/menu_item_accessible.h"
#include "app/window/client_area.h"
#include "app/window/map_list_box.h"
#include "app/window/overlay_panel.h"
#include "app/window/picture_view.h"

namespace lumera {
namespace {

// While set, events go only here and never to Qt, and accessibilityListened reports someone
// listening.
QAccessible::UpdateHandler testListener = nullptr;
// Set by every announceMessage, whichever branch sends it.
QString lastMessage;

// Each client area and the drawn position it shows; an area leaves the list
// when it is destroyed.
std::vector<std::pair<const ClientArea*, const DrawnPosition*>> drawnPositions;

// The first match wins, so the game's own widget types are tried before the plain Qt classes.
QAccessibleInterface* overlayPartInterface(QObject* part)
{
    if (auto* list = dynamic_cast<MapListBox*>(part)) return new MapListAccessible(list);
    if (auto* preview = dynamic_cast<PictureView*>(part)) return new MapPreviewAccessible(preview);
    if (auto* caption = qobject_cast<QLabel*>(part)) return new CaptionAccessible(caption);
    if (auto* history = qobject_cast<QPlainTextEdit*>(part)) return new HistoryAccessible(history);
    return nullptr;
}

// Qt calls this for each object it wants an interface for; the class name is ignored and the
// object's dynamic type decides.
QAccessibleInterface* gameInterface(const QString&, QObject* object)
{
    if (!object) return nullptr;
    if (auto* area = dynamic_cast<ClientArea*>(object)) return new ClientAreaAccessible(area);
    if (auto* panel = dynamic_cast<OverlayPanel*>(object)) return new OverlayPanelAccessible(panel);
    if (dynamic_cast<OverlayPanel*>(object->parent())) return overlayPartInterface(object);
    // A QAction that cannot be checked gets no interface from here.
    if (auto* item = qobject_cast<QAction*>(object); item && item->isCheckable()) return new CheckableMenuItemAccessible(item);
    return nullptr;
}

// The area's interface, made only while someone listens.
ClientAreaAccessible* listenedArea(ClientArea& area)
{
    // Asking Qt for the interface would build it, so nothing is queried while no client or test
    // would receive the events.
    if (!accessibilityListened()) return nullptr;
    return dynamic_cast<ClientAreaAccessible*>(QAccessible::queryAccessibleInterface(&area));
}

} // namespace

void installGameAccessibility()
{
    // A function-local static runs the lambda once, so later calls neither add the factory again
    // nor repeat the guard.
    static const bool installed = [] {
        QAccessible::installFactory(gameInterface);
        keepAccessibilityBridgeGuarded();
        return true;
    }();
    (void)installed;
}

void readBoardFrom(ClientArea& area, const DrawnPosition& drawn)
{
    // An area registered twice gets two entries, and drawnPositionOf returns the first one.
    drawnPositions.emplace_back(&area, &drawn);
    // The captured pointer is only compared, never dereferenced, so the entry can be dropped while
    // the area is being destroyed.
    QObject::connect(&area, &QObject::destroyed, [gone = &area] {
        std::erase_if(drawnPositions, [gone](const auto& entry) { return entry.first == gone; });
    });
}

const DrawnPosition* drawnPositionOf(const ClientArea& area)
{
    for (const auto& [shownOn, drawn] : drawnPositions)
        if (shownOn == &area) return drawn;
    return nullptr;
}

bool accessibilityListened()
{
    return testListener || QAccessible::isActive();
}

void sendAccessibilityEvent(QAccessibleEvent& event)
{
    // With a test listener set, nothing reaches Qt's bridge.
    if (testListener) testListener(&event);
    else QAccessible::updateAccessibility(&event);
}

void listenToAccessibilityForTests(QAccessible::UpdateHandler listener)
{
    testListener = listener;
}

QString lastAnnouncedMessage()
{
    return lastMessage;
}

void announceMessage(QAccessibleInterface* part, const QString& message)
{
    lastMessage = message;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(part, message);
    sendAccessibilityEvent(event);
#else
    // The test listener gets a bare DescriptionChanged event without the text; tests read the text
    // through lastAnnouncedMessage.
    if (testListener) {
        QAccessibleEvent event(part, QAccessible::DescriptionChanged);
        testListener(&event);
    }
    // Qt's own description change names the part, not the text: the
    // message goes on the bus itself.
    sendDescriptionChange(part, message);
#endif
}

void announceTick(ClientArea& area)
{
    if (ClientAreaAccessible* board = listenedArea(area)) board->announceTick();
}

void announceBoardFocus(ClientArea& area)
{
    if (ClientAreaAccessible* board = listenedArea(area)) board->announceBoardFocus();
}

void announceCursorMove(ClientArea& area)
{
    if (ClientAreaAccessible* board = listenedArea(area)) board->announceCursorCell();
}

void announcePress(ClientArea& area, const PressOutcome& outcome, int scoreAfter)
{
    if (ClientAreaAccessible* board = listenedArea(area)) board->announcePress(outcome, scoreAfter);
}

void announceRename(QObject& part)
{
    if (!accessibilityListened()) return;
    QAccessibleEvent renamed(&part, QAccessible::NameChanged);
    sendAccessibilityEvent(renamed);
}

void showCheckMark(QAction& item, bool checked)
{
    // No event for a no-op; the check state itself is set even when no one listens.
    if (item.isChecked() == checked) return;
    item.setChecked(checked);
    if (!accessibilityListened()) return;
    // The State names which flag changed, not its new value; a client reads the value from the
    // item's interface.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&item, changed);
    sendAccessibilityEvent(event);
}

} // namespace lumera
