#pragma once

#include <QListView>
#include <QString>

#include "app/window/map_list_model.h"
#include "app/window/press_input.h"

namespace lumera {

// The map list: items in the order added, at most one selected. A left
// press selects the item under the pointer before the handler runs; other
// buttons leave the selection alone and still run it. A press key is a left
// press on the current item (the one the arrows moved to).
class MapListBox : public QListView {
public:
    MapListBox(QWidget* parent, const MapNames& names);
    void setPressHandler(PressHandler handler) { onPress_ = std::move(handler); }

    // Shows the names added to the core's list since the last call.
    void showAddedNames() { model_.showAddedNames(); }
    int count() const { return model_.rowCount(); }
    // The selected index, -1 while nothing is selected.
    int selectedIndex() const;
    void setSelectedIndex(int index);
    // Item k as shown; "List index out of bounds (k)" outside the items.
    QString itemText(int k) const;
    // Where item k lies in the list's viewport.
    QRect itemRect(int k) const { return visualRect(model_.index(k)); }
    // A left press on item k, as the mouse gives one: it is selected, then
    // the handler runs.
    void pressItem(int k);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MapListModel model_;
    PressHandler onPress_ = [] {};
};

} // namespace lumera
