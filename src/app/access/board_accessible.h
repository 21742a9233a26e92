#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <array>
#include <cstdint>

#include "app/access/accessible_text.h"
#include "app/access/virtual_child.h"
#include "app/window/client_area.h"
#include "board/game.h"

namespace lumera {

class BoardTableAccessible;
class StatusPanelAccessible;

// The client area to assistive technology: the board as a 32 x 32 table of
// cells and the status panel as text, then the parts that lie over the
// board. The board and the panel are read from the game the area shows.
class ClientAreaAccessible : public QAccessibleWidget {
public:
    explicit ClientAreaAccessible(ClientArea* area);
    ~ClientAreaAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;

    ClientArea* area() const { return static_cast<ClientArea*>(widget()); }
    // The game as it stands, or none before the window names it: what a
    // press acts on.
    const Game* game() const { return area()->shownGame(); }
    // The board, counts and score as the last tick that drew showed them
    // (or as they stood when the interface was made): what is read.
    const Game& shown() const { return shown_; }
    const CodeTally& shownTally() const { return shownTally_; }

    // Takes what the tick that just drew showed, and sends what changed: a
    // name change for each cell whose code changed, and a text change for
    // the panel when a count or the score changed.
    void announceChanges();

private:
    BoardTableAccessible* board() const;
    StatusPanelAccessible* panel() const;

    // The virtual children come first, then the widgets over the board.
    static constexpr int kVirtualChildren = 2;
    mutable BoardTableAccessible* board_ = nullptr;
    mutable StatusPanelAccessible* panel_ = nullptr;

    // Only the board, the colour count, the score and the tally are kept.
    void keepShown(const Game& game, const CodeTally& tally);
    Game shown_;
    CodeTally shownTally_{};
};

// The board: a table of 32 rows and 32 columns whose cells are named by
// what they show, described by the group they belong to, and pressed by
// their action as a left click there presses them.
class BoardTableAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    explicit BoardTableAccessible(ClientAreaAccessible* owner);
    ~BoardTableAccessible() override;

    QAccessibleInterface* cell(int column, int row) const;
    ClientAreaAccessible* owner() const { return owner_; }

    bool isValid() const override { return owner_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_->window(); }
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override { return owner_; }
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return kCells; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return lineNumber(column); }
    QString rowDescription(int row) const override { return lineNumber(row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Board::kSize; }
    int rowCount() const override { return Board::kSize; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // A row's or column's number as the player counts, from 1; none outside the board.
    static QString lineNumber(int index);
    static constexpr int kCells = Board::kSize * Board::kSize;
    ClientAreaAccessible* owner_;
    mutable std::array<QAccessibleInterface*, kCells> cells_{}; // made when first asked for
};

// One cell of the board, by column and row.
class BoardCellAccessible : public VirtualLeafAccessible,
                            public QAccessibleTableCellInterface,
                            public QAccessibleActionInterface {
public:
    BoardCellAccessible(BoardTableAccessible* table, Cell cell) : VirtualLeafAccessible(table), table_(table), cell_(cell)
    {
    }

    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell_.x; }
    int rowIndex() const override { return cell_.y; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPoint centre() const;
    ClientArea* area() const { return table_->owner()->area(); }
    BoardTableAccessible* table_;
    Cell cell_;
};

// The status panel: its lines as text, and as its name.
class StatusPanelAccessible : public VirtualLeafAccessible, public PlainAccessibleText {
public:
    explicit StatusPanelAccessible(ClientAreaAccessible* owner) : VirtualLeafAccessible(owner), owner_(owner) {}

    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QString shownText() const override;

private:
    bool shown() const;
    ClientAreaAccessible* owner_;
};

} // namespace lumera
