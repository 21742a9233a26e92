#include "app/access/accessibility.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>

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

QAccessible::UpdateHandler testListener = nullptr;

QAccessibleInterface* overlayPartInterface(QObject* part)
{
    if (auto* list = dynamic_cast<MapListBox*>(part)) return new MapListAccessible(list);
    if (auto* preview = dynamic_cast<PictureView*>(part)) return new MapPreviewAccessible(preview);
    if (auto* caption = qobject_cast<QLabel*>(part)) return new CaptionAccessible(caption);
    if (auto* history = qobject_cast<QPlainTextEdit*>(part)) return new HistoryAccessible(history);
    return nullptr;
}

QAccessibleInterface* gameInterface(const QString&, QObject* object)
{
    if (!object) return nullptr;
    if (auto* area = dynamic_cast<ClientArea*>(object)) return new ClientAreaAccessible(area);
    if (auto* panel = dynamic_cast<OverlayPanel*>(object)) return new OverlayPanelAccessible(panel);
    if (dynamic_cast<OverlayPanel*>(object->parent())) return overlayPartInterface(object);
    if (auto* item = qobject_cast<QAction*>(object); item && item->isCheckable()) return new CheckableMenuItemAccessible(item);
    return nullptr;
}

} // namespace

void installGameAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(gameInterface);
        keepAccessibilityBridgeGuarded();
        return true;
    }();
    (void)installed;
}

bool accessibilityListened()
{
    return testListener || QAccessible::isActive();
}

void sendAccessibilityEvent(QAccessibleEvent& event)
{
    if (testListener) testListener(&event);
    else QAccessible::updateAccessibility(&event);
}

void listenToAccessibilityForTests(QAccessible::UpdateHandler listener)
{
    testListener = listener;
}

void announceDrawnTick(ClientArea& area)
{
    if (!accessibilityListened()) return;
    if (auto* board = dynamic_cast<ClientAreaAccessible*>(QAccessible::queryAccessibleInterface(&area)))
        board->announceChanges();
}

void showCheckMark(QAction& item, bool checked)
{
    if (item.isChecked() == checked) return;
    item.setChecked(checked);
    if (!accessibilityListened()) return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&item, changed);
    sendAccessibilityEvent(event);
}

} // namespace lumera
