#pragma once

#include <QAccessible>
#include <QAccessibleInterface>

namespace lumera {

// A part assistive technology reads that has no widget of its own (a cell of
// the board, the status panel, an item of the map list): a leaf under its
// parent's interface, valid while that is.
class VirtualLeafAccessible : public QAccessibleInterface {
public:
    explicit VirtualLeafAccessible(QAccessibleInterface* parent) : parent_(parent) {}

    bool isValid() const override { return parent_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

private:
    QAccessibleInterface* parent_;
};

// Registers a virtual child with Qt, which then owns it until its parent
// forgets it.
template <typename Interface>
Interface* registered(Interface* made)
{
    QAccessible::registerAccessibleInterface(made);
    return made;
}

// Deletes a virtual child made by `registered`; none does nothing.
inline void forget(QAccessibleInterface* made)
{
    if (made) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace lumera
