#include "app/window/overlay_panel.h"

#include <QMenuBar>

#include <QAccessible>
#include <QMouseEvent>
#include <algorithm>

#include "app/access/game_accessibility.h"
#include "app/window/widget_style.h"
#include "app/window/window_geometry.h"

namespace lumera {

OverlayPanel::OverlayPanel(QWidget* parent, PictureComponent& preview, const MapNames& names)
    : QFrame(parent), preview_(preview)
{
    setGeometry(qRect(geometry::kDesignOverlayPanel));
    setAutoFillBackground(true);
    paint(this, QPalette::Window, kSkyBlue);
    hide();
    buildMapChooser(preview, names);
    buildHistoryView();
    updateKeyboardReach(false);
}

void OverlayPanel::buildMapChooser(PictureComponent& preview, const MapNames& names)
{
    mapPreview_ = new PictureView(this, preview);
    mapPreview_->setGeometry(qRect(geometry::kDesignMapPreview));

    previewCaption_ = new QLabel(QStringLiteral("Для пpодолжения нажмите на изображение"), this);
    previewCaption_->setGeometry(qRect(geometry::kDesignPreviewCaption));
    previewCaption_->setTextFormat(Qt::PlainText);
    previewCaption_->setWordWrap(true);
    previewCaption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    previewCaption_->setFont(pixelFont("MS Serif", 11));
    // The caption was made for a narrow face: in the faces this machine has
    // it needs a third line, so the label grows downward just enough.
    const int captionWidth = previewCaption_->width();
    previewCaption_->resize(captionWidth,
                            std::max(previewCaption_->height(), previewCaption_->heightForWidth(captionWidth)));
    paint(previewCaption_, QPalette::WindowText, kDesktopColour);

    mapList_ = new MapListBox(this, names);
    mapList_->setGeometry(qRect(geometry::kDesignMapList));
    mapList_->setFrameShape(QFrame::Box);
    mapList_->setFrameShadow(QFrame::Plain);
    mapList_->setLineWidth(1);
    mapList_->setFont(pixelFont("Book Antiqua", 11, false, true));
    paint(mapList_, QPalette::Base, kSkyBlue);
    paint(mapList_, QPalette::Text, rgb(255, 0, 0));
    // The keyboard goes from the list to the preview, as the player does.
    QWidget::setTabOrder(mapList_, mapPreview_);
}

void OverlayPanel::buildHistoryView()
{
    historyView_ = new QPlainTextEdit(this);
    historyView_->setGeometry(qRect(geometry::kDesignHistoryView));
    historyView_->setReadOnly(true);
    historyView_->setEnabled(false);
    historyView_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    historyView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    historyView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    historyView_->setFont(pixelFont("Comic Sans MS", 11, true));
    paint(historyView_, QPalette::Base, kInfoBackgroundColour);
    paint(historyView_, QPalette::Text, kBlack);
    historyView_->hide();
}

void OverlayPanel::layOutForGame()
{
    using namespace geometry;
    resize(kOverlayPanel.width, kOverlayPanel.height);
    historyView_->setGeometry(qRect(kHistoryView));
    move(kOverlayPanel.x, kOverlayPanel.y);
    mapList_->move(kMapList.x, kMapList.y);
    mapPreview_->setGeometry(kMapPreviewLeft, mapPreview_->y(), preview_.width(), preview_.height());
    mapList_->resize(kMapList.width, kMapList.height);
    previewCaption_->move(kPreviewCaption.x, kPreviewCaption.y);
}

void OverlayPanel::setPanelShown(bool shown)
{
    const bool chooserWasShown = chooserShown();
    setShown(panelShown_, this, shown);
    updateKeyboardReach(chooserWasShown);
}

void OverlayPanel::setHistoryShown(bool shown)
{
    const bool chooserWasShown = chooserShown();
    setShown(historyShown_, historyView_, shown);
    updateKeyboardReach(chooserWasShown);
}

void OverlayPanel::updateKeyboardReach(bool chooserWasShown)
{
    const bool reachable = chooserShown();
    mapList_->setFocusPolicy(reachable ? Qt::StrongFocus : Qt::NoFocus);
    mapPreview_->setFocusPolicy(reachable ? Qt::TabFocus : Qt::NoFocus);
    // The board beneath takes the keyboard only while the panel leaves it
    // uncovered.
    QWidget& board = *parentWidget();
    board.setFocusPolicy(panelShown_ ? Qt::NoFocus : Qt::StrongFocus);
    QWidget* focus = window()->focusWidget();
    if (reachable && !chooserWasShown) {
        mapList_->setFocus(Qt::OtherFocusReason);
    } else if (panelShown_ && focus == &board) {
        // Under the history: keys go to the window, and the menu bar takes
        // them when it has a title highlighted.
        board.clearFocus();
    } else if (!panelShown_ && !heldOutside(focus)) {
        // Also from the menu bar, which has it while a command from the
        // keyboard runs, and would hand it back to no one.
        board.setFocus(Qt::OtherFocusReason);
    } else if (!reachable && isAncestorOf(focus)) {
        focus->clearFocus();
    }
}

bool OverlayPanel::heldOutside(const QWidget* focus) const
{
    return focus != nullptr && focus != parentWidget() && !isAncestorOf(focus) && !qobject_cast<const QMenuBar*>(focus);
}

void OverlayPanel::setPreviewedMapName(const QString& name)
{
    if (name == previewedMapName_) return;
    previewedMapName_ = name;
    announceRename(*mapPreview_);
}

void OverlayPanel::setShown(bool& flag, QWidget* part, bool shown)
{
    if (shown == flag) return;
    flag = shown;
    part->setVisible(shown);
}

void OverlayPanel::mousePressEvent(QMouseEvent* event) { event->accept(); }
void OverlayPanel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void OverlayPanel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

} // namespace lumera
