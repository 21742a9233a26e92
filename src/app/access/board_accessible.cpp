/*
 * Implements the client area's interface and the virtual board table, board cells and status panel
 * under it. The area lists its two virtual children, table and panel, ahead of its real widget
 * children and makes each when first asked for; the table likewise makes cells lazily and keeps
 * one extra cell object that follows the keyboard cursor. All shown text comes from the
 * DrawnPosition the window registered for the area, and a part counts as shown only where a click
 * at its point reaches it. announceTick compares the drawn tick count, board and panel text with
 * what was last told, and announcePress sets the flag that delays speaking the cursor cell until
 * the board settles.
 */
#include "app/access/board_accessible.h"

#include "app/access/accessibility.h"
#include "app/access/board_words.h"
#include "board/press.h"
#include "app/window/widget_style.h"
#include "tick/frame_geometry.h"

namespace lumera {
namespace {

using geometry::kBoardPixels;

// The board fills a square at the area's top left; the panel runs from kPanelLeft to the frame's
// right edge at full height.
const QRect kBoardRect(0, 0, kBoardPixels, kBoardPixels);
const QRect kPanelRect(geometry::kPanelLeft, 0, geometry::kFrame.width - geometry::kPanelLeft, geometry::kFrame.height);

// Qt expects rect() in screen coordinates, so area-local rectangles are moved by the area's
// position on screen.
QRect onScreen(const ClientArea& area, const QRect& local)
{
    return QRect(area.mapToGlobal(local.topLeft()), local.size());
}

void send(QAccessibleInterface* about, QAccessible::Event kind)
{
    QAccessibleEvent event(about, kind);
    sendAccessibilityEvent(event);
}

} // namespace

// --- the client area ---------------------------------------------------------

ClientAreaAccessible::ClientAreaAccessible(ClientArea* area)
    : QAccessibleWidget(area, QAccessible::Pane), drawn_(drawnPositionOf(*area))
{
    // Starting from the current state means the first announceTick reports only what changed after
    // this interface was made.
    if (drawn_) {
        ticksTold_ = drawn_->ticksDrawn;
        boardTold_ = drawn_->board;
    }
}

ClientAreaAccessible::~ClientAreaAccessible()
{
    forget(board_);
    forget(panel_);
}

BoardTableAccessible* ClientAreaAccessible::board() const
{
    // The children are made lazily from const accessors, which Qt calls, hence the const_cast.
    if (!board_) board_ = registered(new BoardTableAccessible(const_cast<ClientAreaAccessible*>(this)));
    return board_;
}

StatusPanelAccessible* ClientAreaAccessible::panel() const
{
    if (!panel_) {
        panel_ = registered(new StatusPanelAccessible(const_cast<ClientAreaAccessible*>(this)));
        // Starting from the text a client can read now keeps announcePanelChange from reporting it
        // as a change.
        const_cast<ClientAreaAccessible*>(this)->panelTold_ = panel_->shownText();
    }
    return panel_;
}

int ClientAreaAccessible::childCount() const
{
    // Two virtual children come first, then every real widget child.
    return kVirtualChildren + QAccessibleWidget::childCount();
}

QAccessibleInterface* ClientAreaAccessible::child(int index) const
{
    if (index < 0) return nullptr;
    if (index == 0) return board();
    if (index == 1) return panel();
    // Widget children shift by two: index 3 asks Qt for widget child 1.
    return QAccessibleWidget::child(index - kVirtualChildren);
}

int ClientAreaAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child && child == board_) return 0;
    if (child && child == panel_) return 1;
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    // The reverse shift: widget child 0 becomes index 2, and an unknown child stays -1.
    return widgetIndex < 0 ? -1 : widgetIndex + kVirtualChildren;
}

QAccessibleInterface* ClientAreaAccessible::childAt(int x, int y) const
{
    // A widget over the board covers it, so it wins over the virtual children at the same point.
    if (QAccessibleInterface* over = QAccessibleWidget::childAt(x, y)) return over;
    // childAt receives screen coordinates, while the rectangles are area-local.
    const QPoint at = area()->mapFromGlobal(QPoint(x, y));
    if (kBoardRect.contains(at)) return board();
    if (kPanelRect.contains(at)) return panel();
    return nullptr;
}

bool ClientAreaAccessible::boardHasKeyboard() const
{
    return drawn_ && area()->hasFocus() && area()->boardUncovered();
}

BoardCellAccessible* ClientAreaAccessible::cursorCell() const
{
    return board()->cursorCell();
}

QAccessibleInterface* ClientAreaAccessible::focusChild() const
{
    return boardHasKeyboard() ? cursorCell() : nullptr;
}

QString ClientAreaAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name) return QStringLiteral("Игра");
    return QAccessibleWidget::text(kind);
}

void ClientAreaAccessible::announceTick()
{
    if (!drawn_) return;
    // A tick count that did not change means nothing was drawn, so board and panel are not
    // compared.
    if (drawn_->ticksDrawn != ticksTold_) {
        ticksTold_ = drawn_->ticksDrawn;
        announcePanelChange();
        if (drawn_->board != boardTold_) {
            boardTold_ = drawn_->board;
            // Fresh cell objects make a client drop any name or description it kept for the old
            // board.
            if (board_) board_->renewCells();
            // A new board (a deal, a map, a restart) is told at once; after
            // a press, once it settles.
            if (!settlingAfterPress_) announceCursorCell();
            return;
        }
    }
    // A tick that changed no cell: the board stands still.
    if (!settlingAfterPress_) return;
    // For example, a keyboard press sets the flag; the next tick draws the changed board and stays
    // quiet; a later tick that draws an equal board or draws nothing clears the flag and speaks
    // the cursor cell.
    settlingAfterPress_ = false;
    announceCursorCell();
}

void ClientAreaAccessible::announcePanelChange()
{
    if (!panel_) return; // no client has seen it yet
    const QString now = panel_->shownText();
    if (now == panelTold_) return;
    // The whole old text, from offset 0, is replaced by the new text.
    QAccessibleTextUpdateEvent textChange(panel_, 0, panelTold_, now);
    sendAccessibilityEvent(textChange);
    // The panel's name is its text, so its name changed as well.
    send(panel_, QAccessible::NameChanged);
    panelTold_ = now;
}

void ClientAreaAccessible::announceBoardFocus()
{
    if (!boardHasKeyboard()) return;
    send(cursorCell(), QAccessible::Focus);
}

void ClientAreaAccessible::announceCursorCell()
{
    if (!boardHasKeyboard()) return;
    // The cursor coming into sight is the player coming to the board: the
    // focus is told again, for a client that came later or looked elsewhere.
    // A mouse press that hides it says nothing.
    const bool shown = area()->cursor().shown();
    const bool cameIntoSight = shown && !cursorShownTold_;
    const bool wentOutOfSight = !shown && cursorShownTold_;
    // Updated before the early return, so the cursor's next appearance is counted as coming into
    // sight.
    cursorShownTold_ = shown;
    if (wentOutOfSight) return;
    if (cameIntoSight) {
        announceBoardFocus();
        return;
    }
    BoardCellAccessible* cell = cursorCell();
    // Clients that keep the cell's name learn it changed.
    send(cell, QAccessible::NameChanged);
    announceMessage(cell, cell->spoken());
}

void ClientAreaAccessible::announcePress(const PressOutcome& outcome, int scoreAfter)
{
    if (!drawn_) return;
    const bool onKeyboard = boardHasKeyboard();
    // On the keyboard the message comes from the focused cursor cell; otherwise it comes from the
    // table.
    QAccessibleInterface* teller = onKeyboard ? static_cast<QAccessibleInterface*>(cursorCell()) : board();
    announceMessage(teller, pressMessage(outcome, drawn_->colourCount, scoreAfter));
    // Only a keyboard press that took a group waits for the board to settle before the cursor cell
    // is spoken.
    settlingAfterPress_ = onKeyboard && outcome.groupSize > 0;
}

// --- the board ---------------------------------------------------------------

BoardTableAccessible::BoardTableAccessible(ClientAreaAccessible* owner) : owner_(owner) {}

BoardTableAccessible::~BoardTableAccessible()
{
    // renewCells leaves the cursor cell alone, so it is forgotten separately.
    renewCells();
    forget(cursorCell_);
}

BoardCellAccessible* BoardTableAccessible::cursorCell() const
{
    if (!cursorCell_) cursorCell_ = registered(new BoardCellAccessible(const_cast<BoardTableAccessible*>(this)));
    return cursorCell_;
}

void BoardTableAccessible::renewCells()
{
    for (QAccessibleInterface*& made : cells_) {
        forget(made);
        made = nullptr;
    }
}

QAccessibleInterface* BoardTableAccessible::cell(int column, int row) const
{
    if (!Board::inField(column, row)) return nullptr;
    // The cursor's position always yields the shared cursor cell; the cached entry there is not
    // used while the cursor stays.
    if (owner_->area()->cursor().cell() == Cell{column, row}) return cursorCell();
    // Row-major: column x of row y is entry y * kSize + x, the same numbering child() and
    // indexOfChild use.
    QAccessibleInterface*& made = cells_[static_cast<std::size_t>(row * Board::kSize + column)];
    if (!made) made = registered(new BoardCellAccessible(const_cast<BoardTableAccessible*>(this), Cell{column, row}));
    return made;
}

QString BoardTableAccessible::lineNumber(int index)
{
    if (index < 0 || index >= Board::kSize) return {};
    // Zero-based 0 becomes "1".
    return QString::number(index + 1);
}

QAccessibleInterface* BoardTableAccessible::cellAt(int row, int column) const
{
    return cell(column, row);
}

QAccessibleInterface* BoardTableAccessible::child(int index) const
{
    if (index < 0 || index >= kCells) return nullptr;
    return cell(index % Board::kSize, index / Board::kSize);
}

int BoardTableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // The cursor cell's index is the cursor's current position, so it changes as the cursor moves.
    if (child && child == cursorCell_) {
        const Cell at = owner_->area()->cursor().cell();
        return at.y * Board::kSize + at.x;
    }
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] && cells_[i] == child) return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* BoardTableAccessible::childAt(int x, int y) const
{
    const QPoint at = owner_->area()->mapFromGlobal(QPoint(x, y));
    // cellUnder gives none for a point off the board, and then no cell is returned.
    const std::optional<Cell> under = geometry::cellUnder(at.x(), at.y());
    return under ? cell(under->x, under->y) : nullptr;
}

QString BoardTableAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name) return QStringLiteral("Поле");
    return {};
}

QRect BoardTableAccessible::rect() const
{
    return onScreen(*owner_->area(), kBoardRect);
}

QAccessible::State BoardTableAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    // Shown while a click reaches any of its cells.
    const ClientArea& area = *owner_->area();
    // The table counts as hidden until a click at some cell's centre would reach it; both loops
    // stop at the first such cell.
    state.invisible = true;
    for (int y = 0; y < Board::kSize && state.invisible; ++y)
        for (int x = 0; x < Board::kSize && state.invisible; ++x)
            if (area.reaches(qPoint(geometry::cellCentre(Cell{x, y})))) state.invisible = false;
    return state;
}

void* BoardTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return nullptr;
}

// --- a cell ------------------------------------------------------------------

Cell BoardCellAccessible::cell() const
{
    // The cursor cell reads the cursor on every call, so one object reports each position in turn.
    return followsCursor_ ? area()->cursor().cell() : cell_;
}

QPoint BoardCellAccessible::centre() const
{
    return qPoint(geometry::cellCentre(cell()));
}

QString BoardCellAccessible::spoken() const
{
    // The name comes first, then a full stop, then the description.
    return text(QAccessible::Name) + QStringLiteral(". ") + text(QAccessible::Description);
}

bool BoardCellAccessible::shown() const
{
    // Needs a drawn position and a click at the cell's centre reaching the board.
    return table_->owner()->drawn() && area()->reaches(centre());
}

QString BoardCellAccessible::text(QAccessible::Text kind) const
{
    // A covered or undrawn cell has no name or description.
    if (!shown()) return {};
    const DrawnPosition& drawn = *table_->owner()->drawn();
    const Cell at = cell();
    if (kind == QAccessible::Name) return cellWord(drawn.board.at(at.x, at.y));
    if (kind == QAccessible::Description) return cellDescription(drawn, at);
    return {};
}

QRect BoardCellAccessible::rect() const
{
    return onScreen(*area(), qRect(geometry::cellRect(cell())));
}

QAccessible::State BoardCellAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.focusable = true;
    state.invisible = !shown();
    const ClientAreaAccessible& owner = *table_->owner();
    // Only the cursor cell can be focused, and only while the board has the keyboard.
    state.focused = followsCursor_ && owner.boardHasKeyboard();
    return state;
}

void* BoardCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList BoardCellAccessible::actionNames() const
{
    // A cell a click would not reach offers no action.
    if (!area()->reaches(centre())) return {};
    return {pressAction()};
}

void BoardCellAccessible::doAction(const QString& name)
{
    // The action clicks at the cell's centre, as the mouse would.
    if (name == pressAction()) area()->clickAt(centre());
}

// --- the status panel --------------------------------------------------------

bool StatusPanelAccessible::shown() const
{
    // The panel counts as shown only while a click at its centre reaches it.
    return owner_->drawn() && owner_->area()->reaches(kPanelRect.center());
}

QString StatusPanelAccessible::shownText() const
{
    // Empty while hidden, so the text interface reports zero characters then.
    return shown() ? panelText(*owner_->drawn()) : QString();
}

QString StatusPanelAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name) return shownText();
    return {};
}

QRect StatusPanelAccessible::rect() const
{
    return onScreen(*owner_->area(), kPanelRect);
}

QAccessible::State StatusPanelAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !shown();
    return state;
}

void* StatusPanelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The text interface is this object's PlainAccessibleText, which reads shownText.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

} // namespace lumera
