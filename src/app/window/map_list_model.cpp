/*
 * Presents the core's map names as list rows, but counts only the names already announced through
 * showAddedNames, so the view learns of new rows in one insertion.
 */
#include "app/window/map_list_model.h"

#include <QSize>

#include "platform/files/cp1251.h"

namespace lumera {

int MapListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shown_;
}

QVariant MapListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole) return QString::fromStdString(cp1251ToUtf8(names_.name(index.row())));
    if (role == Qt::SizeHintRole) return QSize(0, kItemHeight);
    return {};
}

void MapListModel::showAddedNames()
{
    const int added = names_.count();
    if (added <= shown_) return;
    // With 5 rows shown and 7 names, rows 5 to 6 are inserted; a count at or below shown_ changes
    // nothing.
    beginInsertRows({}, shown_, added - 1);
    shown_ = added;
    endInsertRows();
}

} // namespace lumera
