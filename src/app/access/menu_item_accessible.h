#pragma once

#include <QAccessibleObject>
#include <QAction>
#include <QMenu>

namespace lumera {

// A menu item with a check mark (an option, a texture set) to assistive
// technology: a checkable item of its menu, counted among its items,
// checked as its mark shows, whose action chooses it as a click does. (The
// bus is told it is a check menu item: see bridge_guard.cpp.)
class CheckableMenuItemAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit CheckableMenuItemAccessible(QAction* item) : QAccessibleObject(item) {}

    bool isValid() const override { return QAccessibleObject::isValid() && menu(); }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAction* item() const { return static_cast<QAction*>(object()); }
    // The menu that holds the item.
    QMenu* menu() const;
};

} // namespace lumera
