/*
 * Gives assistive technology the overlay panel's parts: the panel, the map list and its rows, the
 * preview, its caption and the history. Each part's name, text, state and actions pass through
 * playerSees. A hidden or covered part is reported invisible and not focusable, with an empty name
 * and no actions. The map list makes a row's interface only when it is first asked for, keeps it
 * in items_ and hands each back through forget in its destructor.
 */
#include "app/access/chooser_accessible.h"

#include "app/access/readable_russian.h"

namespace lumera {

bool playerSees(const QWidget& part)
{
    // A hidden part is never seen; a visible part with no parent widget is seen without further
    // checks.
    if (!part.isVisible()) return false;
    const QWidget* holder = part.parentWidget();
    if (!holder) return true;
    // Widgets made later lie over those made before.
    const QObjectList& siblings = holder->children();
    // Only siblings after the part in child order are checked. Only one whose rectangle wholly
    // contains the part's hides it, so a partial overlap leaves the part seen.
    for (qsizetype i = siblings.indexOf(&part) + 1; i < siblings.size(); ++i) {
        const auto* over = qobject_cast<const QWidget*>(siblings[i]);
        if (over && over->isVisible() && over->geometry().contains(part.geometry())) return false;
    }
    return true;
}

namespace {

QAccessible::State seenOrNot(QAccessible::State state, const QWidget& part)
{
    // Only the invisible and focusable flags change; a seen part keeps its state as given.
    if (!playerSees(part)) {
        state.invisible = true;
        state.focusable = false;
    }
    return state;
}

} // namespace

// --- the panel ---------------------------------------------------------------

QString OverlayPanelAccessible::text(QAccessible::Text kind) const
{
    const auto* panel = static_cast<const OverlayPanel*>(widget());
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    // While the panel is not shown its name is empty; when it is shown, the history's name wins
    // over the chooser's.
    if (!panel->panelShown()) return {};
    return panel->historyShown() ? QStringLiteral("История") : QStringLiteral("Выбор карты");
}

// --- the map list ------------------------------------------------------------

MapListAccessible::~MapListAccessible()
{
    for (QAccessibleInterface* made : items_) forget(made);
}

QAccessibleInterface* MapListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount()) return nullptr;
    const auto row = static_cast<std::size_t>(index);
    // Example: on an empty cache, child(3) grows items_ to four slots, leaves 0..2 null and makes
    // only row 3. Later calls for row 3 return that same interface.
    if (row >= items_.size()) items_.resize(row + 1, nullptr);
    if (!items_[row]) items_[row] = registered(new MapListItemAccessible(const_cast<MapListAccessible*>(this), index));
    return items_[row];
}

int MapListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Only rows already made can match. The non-null test keeps a null child from matching an
    // empty slot, so it gets -1.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] && items_[i] == child) return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* MapListAccessible::childAt(int x, int y) const
{
    // The screen point is mapped into the viewport's coordinates, where indexAt looks it up; a
    // point on no row yields null.
    const QModelIndex item = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
    return item.isValid() ? child(item.row()) : nullptr;
}

QString MapListAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    return playerSees(*list()) ? QStringLiteral("Карты") : QString();
}

QAccessible::State MapListAccessible::state() const
{
    return seenOrNot(QAccessibleWidget::state(), *list());
}

bool MapListItemAccessible::shown() const
{
    const MapListBox& list = *list_->list();
    // A row scrolled outside the viewport is not shown, even while the list is.
    return playerSees(list) && list.viewport()->rect().intersects(list.itemRect(row_));
}

QString MapListItemAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name || !isValid() || !playerSees(*list_->list())) return {};
    return list_->list()->itemText(row_);
}

QRect MapListItemAccessible::rect() const
{
    const MapListBox& list = *list_->list();
    const QRect local = list.itemRect(row_);
    return QRect(list.viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State MapListItemAccessible::state() const
{
    const MapListBox& list = *list_->list();
    QAccessible::State state;
    state.selectable = true;
    state.selected = list.selectedIndex() == row_;
    state.focusable = list.focusPolicy() != Qt::NoFocus;
    // Only the current row of a list that holds the keyboard focus is focused.
    state.focused = list.hasFocus() && list.currentIndex().row() == row_;
    state.invisible = !shown();
    return seenOrNot(state, list);
}

void* MapListItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList MapListItemAccessible::actionNames() const
{
    // The press is offered only for a row still in the list while the list is seen. doAction
    // checks this same list, so a hidden row ignores the request.
    if (!isValid() || !playerSees(*list_->list())) return {};
    return {pressAction()};
}

void MapListItemAccessible::doAction(const QString& name)
{
    if (name == pressAction() && !actionNames().isEmpty()) list_->list()->pressItem(row_);
}

// --- the preview and its caption -------------------------------------------------

QString MapPreviewAccessible::text(QAccessible::Text kind) const
{
    if (!playerSees(*widget())) return {};
    const auto* panel = dynamic_cast<const OverlayPanel*>(widget()->parentWidget());
    // Without an OverlayPanel parent, the name carries no map.
    const QString map = panel ? panel->previewedMapName() : QString();
    if (kind == QAccessible::Name)
        return map.isEmpty() ? QStringLiteral("Предпросмотр карты") : QStringLiteral("Предпросмотр карты: ") + map;
    if (kind == QAccessible::Description) return QStringLiteral("Нажатие загружает выбранную карту");
    return QAccessibleWidget::text(kind);
}

QAccessible::State MapPreviewAccessible::state() const
{
    return seenOrNot(QAccessibleWidget::state(), *widget());
}

QStringList MapPreviewAccessible::actionNames() const
{
    if (!playerSees(*widget())) return {};
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void MapPreviewAccessible::doAction(const QString& name)
{
    if (!playerSees(*widget())) return;
    if (name == pressAction()) static_cast<PictureView*>(widget())->press();
    else QAccessibleWidget::doAction(name);
}

QString CaptionAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name || !playerSees(*widget())) return {};
    // readableRussian swaps look-alike Latin letters in Russian words, so the caption is read as
    // Russian.
    return readableRussian(static_cast<const QLabel*>(widget())->text());
}

QAccessible::State CaptionAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return seenOrNot(state, *widget());
}

// --- the history ---------------------------------------------------------------

QString HistoryAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name) return playerSees(*widget()) ? QStringLiteral("История") : QString();
    // The value is the history's whole text, and it is empty while the history is not seen.
    if (kind == QAccessible::Value) return shownText();
    return {};
}

QAccessible::State HistoryAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return seenOrNot(state, *widget());
}

void* HistoryAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The text interface comes from PlainAccessibleText, which gets its text through shownText.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString HistoryAccessible::shownText() const
{
    if (!playerSees(*widget())) return {};
    return static_cast<const QPlainTextEdit*>(widget())->toPlainText();
}

} // namespace lumera
