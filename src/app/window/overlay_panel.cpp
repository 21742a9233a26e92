/*
 * Builds the panel over the board and makes the map chooser and the history view only when
 * chooser() or historyView() is first reached; a part made after layOutForGame lays itself out for
 * the game at once. setShown is the path that changes the flags: it records them, makes the part
 * about to show, and hands to updateKeyboardReach whether the chooser was shown before, so focus
 * policies and the focus follow the change. showChooser and showHistoryText push the core's names,
 * previewed name and history text into parts that exist and pass over parts not yet made.
 */
#include "app/window/overlay_panel.h"

#include <QMenuBar>

#include <QAccessible>
#include <QMouseEvent>
#include <algorithm>

#include "app/access/game_accessibility.h"
#include "app/window/widget_style.h"
#include "app/window/window_geometry.h"
#include "platform/files/cp1251.h"

namespace lumera {

OverlayPanel::OverlayPanel(QWidget* parent, OverlayContent content) : QFrame(parent), content_(std::move(content))
{
    setGeometry(qRect(geometry::kDesignOverlayPanel));
    setAutoFillBackground(true);
    paint(this, QPalette::Window, kSkyBlue);
    hide();
    // The parent is dereferenced as the board here, so it must not be null; with both flags false
    // the board keeps StrongFocus and takes the focus unless it is held outside.
    updateKeyboardReach(false);
}

OverlayPanel::MapChooser& OverlayPanel::chooser()
{
    if (!chooser_) {
        chooser_.emplace(makeChooser());
        // The history, when made first, still lies over the chooser.
        if (historyView_) historyView_->raise();
        if (laidOutForGame_) layOutChooserForGame();
        // A chooser made while not shown, e.g. through mapList() with the panel hidden, gets
        // NoFocus here so Tab cannot reach it.
        letKeyboardReachChooser(chooserShown());
    }
    return *chooser_;
}

OverlayPanel::MapChooser OverlayPanel::makeChooser()
{
    auto* preview = new PictureView(this, content_.preview);
    preview->setGeometry(qRect(geometry::kDesignMapPreview));
    preview->setPressHandler(content_.pressPreview);
    preview->show();

    auto* caption = new QLabel(QStringLiteral("Для пpодолжения нажмите на изображение"), this);
    caption->setGeometry(qRect(geometry::kDesignPreviewCaption));
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption->setFont(pixelFont("MS Serif", 11));
    // The caption was made for a narrow face: in the faces this machine has
    // it needs a third line, so the label grows downward just enough.
    const int captionWidth = caption->width();
    // heightForWidth gives the height the wrapped text needs at that width; max keeps the designed
    // height when fewer lines fit, so the label never shrinks.
    caption->resize(captionWidth, std::max(caption->height(), caption->heightForWidth(captionWidth)));
    paint(caption, QPalette::WindowText, kDesktopColour);
    caption->setVisible(captionShown_);

    auto* list = new MapListBox(this, content_.names);
    list->setGeometry(qRect(geometry::kDesignMapList));
    list->setFrameShape(QFrame::Box);
    list->setFrameShadow(QFrame::Plain);
    list->setLineWidth(1);
    list->setFont(pixelFont("Book Antiqua", 11, false, true));
    paint(list, QPalette::Base, kSkyBlue);
    paint(list, QPalette::Text, rgb(255, 0, 0));
    list->setPressHandler(content_.pressMapList);
    // A list made late takes in every name the core already holds.
    list->showAddedNames();
    list->show();
    // The keyboard goes from the list to the preview, as the player does.
    QWidget::setTabOrder(list, preview);
    return MapChooser{*list, *preview, *caption};
}

QPlainTextEdit& OverlayPanel::historyView()
{
    if (!historyView_) {
        // setShown sets historyShown_ before asking for the view, so makeHistoryView starts it
        // with the new Visible flag, and the text is filled at once.
        historyView_ = makeHistoryView();
        if (laidOutForGame_) layOutHistoryForGame();
        showHistoryText();
    }
    return *historyView_;
}

QPlainTextEdit* OverlayPanel::makeHistoryView()
{
    auto* view = new QPlainTextEdit(this);
    view->setGeometry(qRect(geometry::kDesignHistoryView));
    view->setReadOnly(true);
    // Disabled, the view takes neither keyboard nor mouse input.
    view->setEnabled(false);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFont(pixelFont("Comic Sans MS", 11, true));
    // paint sets every colour group, so these colours hold even though the disabled view draws
    // from the Disabled group.
    paint(view, QPalette::Base, kInfoBackgroundColour);
    paint(view, QPalette::Text, kBlack);
    view->setVisible(historyShown_);
    return view;
}

void OverlayPanel::showHistoryText()
{
    // A view not yet made is passed over; historyView() fills it when it makes it.
    if (historyView_)
        historyView_->setPlainText(QString::fromStdString(cp1251ToUtf8(content_.history.text())));
}

void OverlayPanel::showChooser(int previewedMap)
{
    if (!chooser_) return;
    MapListBox& list = chooser_->list;
    list.showAddedNames();
    // An index outside the rows clears the name: -1, or 3 with 3 names, gives an empty string.
    setPreviewedMapName(previewedMap >= 0 && previewedMap < list.count() ? list.itemText(previewedMap) : QString());
    chooser_->preview.update();
}

void OverlayPanel::clearSelection()
{
    if (chooser_) chooser_->list.setSelectedIndex(-1);
}

void OverlayPanel::layOutForGame()
{
    using namespace geometry;
    // The flag is never cleared, so chooser() and historyView() lay out parts made afterward the
    // same way.
    laidOutForGame_ = true;
    resize(kOverlayPanel.width, kOverlayPanel.height);
    if (historyView_) layOutHistoryForGame();
    move(kOverlayPanel.x, kOverlayPanel.y);
    if (chooser_) layOutChooserForGame();
}

void OverlayPanel::layOutHistoryForGame()
{
    historyView_->setGeometry(qRect(geometry::kHistoryView));
}

void OverlayPanel::layOutChooserForGame()
{
    using namespace geometry;
    PictureView& preview = chooser_->preview;
    chooser_->list.move(kMapList.x, kMapList.y);
    // The preview keeps its designed top and takes the picture component's width and height as
    // they stand at this call.
    preview.setGeometry(kMapPreviewLeft, preview.y(), content_.preview.width(), content_.preview.height());
    chooser_->list.resize(kMapList.width, kMapList.height);
    chooser_->caption.move(kPreviewCaption.x, kPreviewCaption.y);
}

void OverlayPanel::setShown(bool panel, bool history)
{
    // Equal flags return before chooser() or historyView() could make a part.
    if (panel == panelShown_ && history == historyShown_) return;
    // Read before any flag changes, so updateKeyboardReach can tell a chooser that just opened
    // from one already open.
    const bool chooserWasShown = chooserShown();
    // The chooser is made only when it will show: panel on and history off.
    if (panel && !history) chooser();
    historyShown_ = history;
    if (panel && history) historyView();
    if (historyView_) historyView_->setVisible(history);
    if (panel != panelShown_) {
        panelShown_ = panel;
        setVisible(panel);
    }
    updateKeyboardReach(chooserWasShown);
}

void OverlayPanel::setCaptionShown(bool shown)
{
    if (shown == captionShown_) return;
    captionShown_ = shown;
    // A chooser made later takes captionShown_ in makeChooser.
    if (chooser_) chooser_->caption.setVisible(shown);
}

void OverlayPanel::letKeyboardReachChooser(bool reachable)
{
    if (!chooser_) return;
    // The list takes Tab and clicks, the preview Tab only, so a click on the preview leaves the
    // focus where it was.
    chooser_->list.setFocusPolicy(reachable ? Qt::StrongFocus : Qt::NoFocus);
    chooser_->preview.setFocusPolicy(reachable ? Qt::TabFocus : Qt::NoFocus);
}

void OverlayPanel::updateKeyboardReach(bool chooserWasShown)
{
    const bool reachable = chooserShown();
    letKeyboardReachChooser(reachable);
    // The board beneath takes the keyboard only while the panel leaves it
    // uncovered.
    QWidget& board = *parentWidget();
    board.setFocusPolicy(panelShown_ ? Qt::NoFocus : Qt::StrongFocus);
    // Read before any branch moves it; it is null when nothing in the window has the focus.
    QWidget* focus = window()->focusWidget();
    // Only the step into the chooser, e.g. hidden to shown without history, puts the focus in the
    // list; a chooser already shown keeps the focus where it is.
    if (reachable && !chooserWasShown) {
        chooser_->list.setFocus(Qt::OtherFocusReason);
    } else if (panelShown_ && focus == &board) {
        // Under the history: keys go to the window, and the menu bar takes
        // them when it has a title highlighted.
        board.clearFocus();
    } else if (!panelShown_ && !heldOutside(focus)) {
        // Also from the menu bar, which has it while a command from the
        // keyboard runs, and would hand it back to no one.
        board.setFocus(Qt::OtherFocusReason);
    } else if (!reachable && isAncestorOf(focus)) {
        // E.g. the history opening over the chooser while the list had the focus: reachable is
        // false, the panel shows and the focus lies inside it.
        focus->clearFocus();
    }
}

bool OverlayPanel::heldOutside(const QWidget* focus) const
{
    // Null is not held outside, so a window with no focus hands it to the board.
    return focus != nullptr && focus != parentWidget() && !isAncestorOf(focus) && !qobject_cast<const QMenuBar*>(focus);
}

void OverlayPanel::setPreviewedMapName(const QString& name)
{
    if (name == previewedMapName_) return;
    previewedMapName_ = name;
    // Called only from showChooser after it has checked that the chooser exists, so chooser_ is
    // used without a test; an unchanged name is never announced twice.
    announceRename(chooser_->preview);
}

// Release and double click are accepted as well as the press, so no part of a click reaches the
// board.
void OverlayPanel::mousePressEvent(QMouseEvent* event) { event->accept(); }
void OverlayPanel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void OverlayPanel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

} // namespace lumera
