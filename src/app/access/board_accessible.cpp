#include "app/access/board_accessible.h"

#include "app/access/accessibility.h"
#include "app/access/board_words.h"
#include "board/press.h"
#include "tick/frame_geometry.h"

namespace lumera {
namespace {

using geometry::kBoardPixels;
using geometry::kCellPixels;

const QRect kBoardRect(0, 0, kBoardPixels, kBoardPixels);
const QRect kPanelRect(geometry::kPanelLeft, 0, geometry::kFrame.width - geometry::kPanelLeft, geometry::kFrame.height);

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

ClientAreaAccessible::ClientAreaAccessible(ClientArea* area) : QAccessibleWidget(area, QAccessible::Pane)
{
    const TickState* tick = area->shownTickState();
    if (const Game* now = game(); now && tick) keepShown(*now, tick->tally);
}

void ClientAreaAccessible::keepShown(const Game& game, const CodeTally& tally)
{
    shown_.board = game.board;
    shown_.colourCount = game.colourCount;
    shown_.score = game.score;
    shownTally_ = tally;
}

ClientAreaAccessible::~ClientAreaAccessible()
{
    forget(board_);
    forget(panel_);
}

BoardTableAccessible* ClientAreaAccessible::board() const
{
    if (!board_) board_ = registered(new BoardTableAccessible(const_cast<ClientAreaAccessible*>(this)));
    return board_;
}

StatusPanelAccessible* ClientAreaAccessible::panel() const
{
    if (!panel_) panel_ = registered(new StatusPanelAccessible(const_cast<ClientAreaAccessible*>(this)));
    return panel_;
}

int ClientAreaAccessible::childCount() const
{
    return kVirtualChildren + QAccessibleWidget::childCount();
}

QAccessibleInterface* ClientAreaAccessible::child(int index) const
{
    if (index < 0) return nullptr;
    if (index == 0) return board();
    if (index == 1) return panel();
    return QAccessibleWidget::child(index - kVirtualChildren);
}

int ClientAreaAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child && child == board_) return 0;
    if (child && child == panel_) return 1;
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : widgetIndex + kVirtualChildren;
}

QAccessibleInterface* ClientAreaAccessible::childAt(int x, int y) const
{
    if (QAccessibleInterface* over = QAccessibleWidget::childAt(x, y)) return over;
    const QPoint at = area()->mapFromGlobal(QPoint(x, y));
    if (kBoardRect.contains(at)) return board();
    if (kPanelRect.contains(at)) return panel();
    return nullptr;
}

QString ClientAreaAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name) return QStringLiteral("Игра");
    return QAccessibleWidget::text(kind);
}

void ClientAreaAccessible::announceChanges()
{
    const Game* now = game();
    const TickState* tick = area()->shownTickState();
    if (!now || !tick) return;
    const QString panelWas = panel()->shownText();
    const bool panelChanged = tick->tally != shownTally_ || now->colourCount != shown_.colourCount ||
                              now->score != shown_.score;
    const Board boardWas = shown_.board;
    keepShown(*now, tick->tally);

    for (int x = 0; x < Board::kSize; ++x) {
        const CellCode* is = now->board.column(x);
        const CellCode* was = boardWas.column(x);
        for (int y = 0; y < Board::kSize; ++y)
            if (is[y] != was[y]) send(board()->cell(x, y), QAccessible::NameChanged);
    }
    if (!panelChanged) return;
    QAccessibleTextUpdateEvent textChange(panel(), 0, panelWas, panel()->shownText());
    sendAccessibilityEvent(textChange);
    send(panel(), QAccessible::NameChanged);
}

// --- the board ---------------------------------------------------------------

BoardTableAccessible::BoardTableAccessible(ClientAreaAccessible* owner) : owner_(owner) {}

BoardTableAccessible::~BoardTableAccessible()
{
    for (QAccessibleInterface* made : cells_) forget(made);
}

QAccessibleInterface* BoardTableAccessible::cell(int column, int row) const
{
    if (!Board::inField(column, row)) return nullptr;
    QAccessibleInterface*& made = cells_[static_cast<std::size_t>(row * Board::kSize + column)];
    if (!made) made = registered(new BoardCellAccessible(const_cast<BoardTableAccessible*>(this), Cell{column, row}));
    return made;
}

QString BoardTableAccessible::lineNumber(int index)
{
    if (index < 0 || index >= Board::kSize) return {};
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
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] && cells_[i] == child) return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* BoardTableAccessible::childAt(int x, int y) const
{
    const QPoint at = owner_->area()->mapFromGlobal(QPoint(x, y));
    if (!kBoardRect.contains(at)) return nullptr;
    return cell(at.x() / kCellPixels, at.y() / kCellPixels);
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
    state.invisible = true;
    for (int y = kCellPixels / 2; y < kBoardPixels && state.invisible; y += kCellPixels)
        for (int x = kCellPixels / 2; x < kBoardPixels && state.invisible; x += kCellPixels)
            if (area.reaches(QPoint(x, y))) state.invisible = false;
    return state;
}

void* BoardTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return nullptr;
}

// --- a cell ------------------------------------------------------------------

QPoint BoardCellAccessible::centre() const
{
    return QPoint(cell_.x * kCellPixels + kCellPixels / 2, cell_.y * kCellPixels + kCellPixels / 2);
}

QString BoardCellAccessible::text(QAccessible::Text kind) const
{
    const Game* game = table_->owner()->game();
    if (!game || !area()->reaches(centre())) return {};
    if (kind == QAccessible::Name) return cellWord(table_->owner()->shown().board.at(cell_.x, cell_.y));
    if (kind == QAccessible::Description) return groupDescription(rightPress(*game, cell_));
    return {};
}

QRect BoardCellAccessible::rect() const
{
    return onScreen(*area(), QRect(cell_.x * kCellPixels, cell_.y * kCellPixels, kCellPixels, kCellPixels));
}

QAccessible::State BoardCellAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !area()->reaches(centre());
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
    if (!area()->reaches(centre())) return {};
    return {pressAction()};
}

void BoardCellAccessible::doAction(const QString& name)
{
    if (name == pressAction()) area()->clickAt(centre());
}

// --- the status panel --------------------------------------------------------

bool StatusPanelAccessible::shown() const
{
    return owner_->game() && owner_->area()->reaches(kPanelRect.center());
}

QString StatusPanelAccessible::shownText() const
{
    return shown() ? panelText(owner_->shown(), owner_->shownTally()) : QString();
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
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

} // namespace lumera
