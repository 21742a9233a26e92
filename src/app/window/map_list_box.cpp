/*
 * Shows the core's map names in a list with single selection and no editing. Left presses, double
 * clicks and press keys each become a selection followed by the press handler. The selection model
 * is the only state: selectedIndex reads it and setSelectedIndex writes it.
 */
#include "app/window/map_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <string>

#include "platform/files/game_error.h"

namespace lumera {

MapListBox::MapListBox(QWidget* parent, const MapNames& names) : QListView(parent), model_(names)
{
    setModel(&model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int MapListBox::selectedIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void MapListBox::setSelectedIndex(int index)
{
    if (index == selectedIndex()) return;
    // An index out of range, -1 included, clears both the selection and the current item. A later
    // press key then finds no current item to select.
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    selectionModel()->setCurrentIndex(model_.index(index), QItemSelectionModel::ClearAndSelect);
}

QString MapListBox::itemText(int k) const
{
    if (k < 0 || k >= count()) throw GameError("List index out of bounds (" + std::to_string(k) + ")");
    return model_.data(model_.index(k), Qt::DisplayRole).toString();
}

void MapListBox::pressItem(int k)
{
    setSelectedIndex(k);
    onPress_();
}

void MapListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Pressing below the last item keeps the selection as it is.
        if (const QModelIndex item = indexAt(pixelUnder(event->position())); item.isValid()) setSelectedIndex(item.row());
    }
    event->accept();
    onPress_();
}

void MapListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click counts as one more press, so the handler runs for each press.
    mousePressEvent(event);
}

void MapListBox::keyPressEvent(QKeyEvent* event)
{
    if (!isPressKey(*event)) {
        QListView::keyPressEvent(event);
        return;
    }
    event->accept();
    if (const QModelIndex item = currentIndex(); item.isValid()) setSelectedIndex(item.row());
    onPress_();
}

} // namespace lumera
