/*
 * Turns presses on the game's widgets into a PressHandler call carrying a button and the pixel
 * under the pointer, while Return, Enter and Space on a focused widget count as a left press.
 * PictureView paints a PictureComponent's bitmap over the window colour. MapListBox shows a
 * MapListModel whose rows grow only through showAddedNames. A left press or press key updates its
 * selection before the handler runs, so the handler reads the new selectedIndex.
 */
#include "components.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QtMath>

#include "cp1251.h"
#include "game_error.h"

namespace lumera {
namespace {

// Return, Enter and Space do on a control what a left press on it does.
bool isPressKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Space;
}

} // namespace

QPoint pixelUnder(const QPointF& position)
{
    // qFloor rounds down, not toward zero, so a pointer just left of the widget at x = -0.5 lands
    // in pixel -1, not in pixel 0.
    return QPoint(qFloor(position.x()), qFloor(position.y()));
}

// Accepting the event keeps Qt from passing it on to the parent widget.
void Panel::mousePressEvent(QMouseEvent* event) { event->accept(); }
void Panel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void Panel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

PictureView::PictureView(QWidget* parent, PictureComponent& picture) : QWidget(parent), picture_(picture)
{
    // paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (picture_.hasPicture()) painter.drawImage(0, 0, picture_.bitmap().image());
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        // Inset by one pixel on each side so the frame is drawn inside the widget.
        frame.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

void PictureView::keyPressEvent(QKeyEvent* event)
{
    if (!isPressKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key has no position, so the press is reported at the top left corner (0, 0).
    if (onPress_) onPress_(Qt::LeftButton, 0, 0);
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint at = pixelUnder(event->position());
    if (onPress_) onPress_(event->button(), at.x(), at.y());
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A fast second click arrives as a double click and is handled as one more press.
    mousePressEvent(event);
}

int MapListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows, and it has only those taken in so far.
    return parent.isValid() ? 0 : shown_;
}

QVariant MapListModel::data(const QModelIndex& index, int role) const
{
    // Rows past shown_ give nothing, even when names_ already holds more.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole) return QString::fromStdString(cp1251ToUtf8(names_.name(index.row())));
    if (role == Qt::SizeHintRole) return QSize(0, kItemHeight);
    return {};
}

void MapListModel::showAddedNames()
{
    const int added = names_.count();
    // With shown_ at 3 and five names, rows 3 and 4 are inserted; when the count has not grown,
    // nothing happens.
    if (added <= shown_) return;
    beginInsertRows({}, shown_, added - 1);
    shown_ = added;
    endInsertRows();
}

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
    // Any index outside the items, -1 included, clears both the selection and the current item.
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    // ClearAndSelect keeps at most one item selected and moves the current item along with it.
    selectionModel()->setCurrentIndex(model_.index(index), QItemSelectionModel::ClearAndSelect);
}

QString MapListBox::itemText(int k) const
{
    if (k < 0 || k >= count()) throw GameError("List index out of bounds (" + std::to_string(k) + ")");
    return model_.data(model_.index(k), Qt::DisplayRole).toString();
}

void MapListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Pressing below the last item keeps the selection as it is.
        if (const QModelIndex item = indexAt(pixelUnder(event->position())); item.isValid()) setSelectedIndex(item.row());
    }
    event->accept();
    const QPoint at = pixelUnder(event->position());
    if (onPress_) onPress_(event->button(), at.x(), at.y());
}

void MapListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void MapListBox::keyPressEvent(QKeyEvent* event)
{
    if (!isPressKey(*event)) {
        QListView::keyPressEvent(event);
        return;
    }
    event->accept();
    const QModelIndex item = currentIndex();
    // The current item becomes the selection before the handler runs.
    if (item.isValid()) setSelectedIndex(item.row());
    const QPoint at = visualRect(item).topLeft(); // the corner of the list without a current item
    if (onPress_) onPress_(Qt::LeftButton, at.x(), at.y());
}

} // namespace lumera
