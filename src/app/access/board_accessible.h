#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <array>
#include <cstdint>

#include "app/access/accessible_text.h"
#include "app/access/virtual_child.h"
#include "app/window/client_area.h"
#include "board/press.h"
#include "core/drawn_position.h"

namespace lumera {

class BoardCellAccessible;
class BoardTableAccessible;
class StatusPanelAccessible;

// The client area to assistive technology: the board as a 32 x 32 table of
// cells and the status panel as a status bar, then the parts that lie over
// the board. Both are read from what the last tick that drew showed. While
// the board has the keyboard, the focus is the cell under its cursor.
class ClientAreaAccessible : public QAccessibleWidget {
public:
    explicit ClientAreaAccessible(ClientArea* area);
    ~ClientAreaAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text kind) const override;

    ClientArea* area() const { return static_cast<ClientArea*>(widget()); }
    // What the last tick that drew showed; none before the window names it.
    const DrawnPosition* drawn() const { return drawn_; }
    // Whether the board has the keyboard: then its cursor's cell is the focus.
    bool boardHasKeyboard() const;

    // After a tick: when one drew and the board changed, the cells are made
    // anew (a client holds no stale name or group), and the panel's change
    // is sent; once the board stands still after a press, or at once for a
    // new board, what the cursor's cell shows now is spoken.
    void announceTick();
    // The cursor's cell becomes the focus.
    void announceBoardFocus();
    // What the cursor's cell shows is spoken, the focus staying on it.
    void announceCursorCell();
    // Speaks what the press scored and the score after it.
    void announcePress(const PressOutcome& outcome, int scoreAfter);

private:
    BoardTableAccessible* board() const;
    StatusPanelAccessible* panel() const;
    BoardCellAccessible* cursorCell() const;
    void announcePanelChange();

    // The virtual children come first, then the widgets over the board.
    static constexpr int kVirtualChildren = 2;
    mutable BoardTableAccessible* board_ = nullptr;
    mutable StatusPanelAccessible* panel_ = nullptr;

    const DrawnPosition* drawn_ = nullptr;
    // What the events sent so far told of: the tick, board and panel.
    std::uint64_t ticksTold_ = 0;
    Board boardTold_;
    QString panelTold_;
    bool settlingAfterPress_ = false;
    bool cursorShownTold_ = false;
};

// The board: a table of 32 rows and 32 columns whose cells are named by
// what they show, described by the group they belong to, and pressed by
// their action as a left click there presses them.
class BoardTableAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    explicit BoardTableAccessible(ClientAreaAccessible* owner);
    ~BoardTableAccessible() override;

    // The cell at the column and row; the cursor's cell is always the one
    // object that follows the cursor.
    QAccessibleInterface* cell(int column, int row) const;
    BoardCellAccessible* cursorCell() const;
    ClientAreaAccessible* owner() const { return owner_; }
    // Forgets every cell made so far but the cursor's: the next ask makes it
    // anew, under a new identity.
    void renewCells();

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
    mutable BoardCellAccessible* cursorCell_ = nullptr;
};

// One cell of the board, by column and row; or the cell under the keyboard's
// cursor, one object wherever the cursor goes, so that the focus stays on it
// and a move is spoken as a message, not as a new focus (a screen reader
// presents a newly focused table cell with its whole row: half a second and
// more on this board).
class BoardCellAccessible : public VirtualLeafAccessible,
                            public QAccessibleTableCellInterface,
                            public QAccessibleActionInterface {
public:
    BoardCellAccessible(BoardTableAccessible* table, Cell cell) : VirtualLeafAccessible(table), table_(table), cell_(cell)
    {
    }
    // The cursor's cell.
    explicit BoardCellAccessible(BoardTableAccessible* table)
        : VirtualLeafAccessible(table), table_(table), cell_{0, 0}, followsCursor_(true)
    {
    }

    // What a screen reader says when the cursor comes to the cell: its name,
    // then its description.
    QString spoken() const;

    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell().x; }
    int rowIndex() const override { return cell().y; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    Cell cell() const;
    QPoint centre() const;
    bool shown() const;
    ClientArea* area() const { return table_->owner()->area(); }
    BoardTableAccessible* table_;
    Cell cell_;
    bool followsCursor_ = false;
};

// The status panel: a status bar whose lines are its text and its name.
class StatusPanelAccessible : public VirtualLeafAccessible, public PlainAccessibleText {
public:
    explicit StatusPanelAccessible(ClientAreaAccessible* owner) : VirtualLeafAccessible(owner), owner_(owner) {}

    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QString shownText() const override;

private:
    bool shown() const;
    ClientAreaAccessible* owner_;
};

} // namespace lumera
