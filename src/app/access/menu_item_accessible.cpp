/*
 * Presents a checkable menu action to assistive technology as an item of the menu that holds it.
 * That menu is found among the action's associated objects. It serves as the item's parent and as
 * the frame for its screen rectangle and focus. The check, enabled and visible flags come from the
 * action, and both offered actions trigger it.
 */
#include "app/access/menu_item_accessible.h"

#include "app/access/readable_russian.h"

namespace lumera {

QMenu* CheckableMenuItemAccessible::menu() const
{
    if (!object()) return nullptr;
    // The first QMenu among the objects the action is attached to is taken. An item in no menu
    // makes isValid false.
    for (QObject* holder : item()->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
    return nullptr;
}

QAccessibleInterface* CheckableMenuItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(menu());
}

QString CheckableMenuItemAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name) return {};
    QString name = item()->text();
    // Mnemonic markers are dropped, so "&Звук" becomes "Звук".
    name.remove(QLatin1Char('&'));
    return readableRussian(name);
}

QRect CheckableMenuItemAccessible::rect() const
{
    const QMenu* holder = menu();
    const QRect local = holder->actionGeometry(item());
    return QRect(holder->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State CheckableMenuItemAccessible::state() const
{
    const QMenu* holder = menu();
    QAccessible::State state;
    state.checkable = true;
    state.checked = item()->isChecked();
    state.disabled = !item()->isEnabled();
    state.focusable = true;
    state.focused = holder->isVisible() && holder->activeAction() == item();
    state.invisible = !holder->isVisible() || !item()->isVisible();
    return state;
}

void* CheckableMenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList CheckableMenuItemAccessible::actionNames() const
{
    // A disabled item offers no action, and doAction ignores it as well.
    if (!item()->isEnabled()) return {};
    return {pressAction(), toggleAction()};
}

void CheckableMenuItemAccessible::doAction(const QString& name)
{
    // Either chooses the item, as a click on it does.
    if ((name == pressAction() || name == toggleAction()) && item()->isEnabled()) item()->trigger();
}

} // namespace lumera
