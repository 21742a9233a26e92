#pragma once

#include <QAbstractListModel>

#include "core/map_names.h"

namespace lumera {

// The map list's rows over the core's names, each shown as the Cyrillic
// its Windows-1251 bytes encode only when the list draws it.
class MapListModel : public QAbstractListModel {
public:
    static constexpr int kItemHeight = 16;

    explicit MapListModel(const MapNames& names) : names_(names) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Takes in the names added since the last call, as one insertion.
    void showAddedNames();

private:
    const MapNames& names_;
    int shown_ = 0;
};

} // namespace lumera
