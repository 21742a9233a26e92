#include "app/window/client_area.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "app/window/press_input.h"
#include "app/window/widget_style.h"

namespace lumera {
namespace {

QRect cellRect(Cell cell)
{
    return qRect(geometry::cellRect(cell));
}

// Two rings on the cell's edge, a light one outside a dark one, so that one
// of them stands out on any colour, texture or bubble; the cell's middle
// keeps its colour.
void drawCursor(QPainter& painter, Cell cell)
{
    const QRect outer = cellRect(cell);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    for (const auto& [ring, colour] : {std::pair{outer, Qt::white}, std::pair{inner, Qt::black}}) {
        painter.setBrush(colour);
        painter.drawRect(ring.x(), ring.y(), ring.width(), 1);
        painter.drawRect(ring.x(), ring.bottom(), ring.width(), 1);
        painter.drawRect(ring.x(), ring.y() + 1, 1, ring.height() - 2);
        painter.drawRect(ring.right(), ring.y() + 1, 1, ring.height() - 2);
    }
}

// Keys the board takes come alone or with Shift, which holds the preview.
bool withoutCommandModifiers(const QKeyEvent& event)
{
    return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

} // namespace

ClientArea::ClientArea(QWidget* parent, BoardPresses& presses) : QWidget(parent), presses_(presses)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void ClientArea::setClientSize(int width, int height)
{
    if (width == width_ && height == height_) return;
    if (!plain()) {
        keepShownPixels();
        Surface resized(width, height, kButtonFaceColour);
        Surface::copy(resized, resized.bounds(), surface_, resized.bounds());
        surface_ = std::move(resized);
    }
    width_ = width;
    height_ = height;
    setFixedSize(width, height);
    update();
}

void ClientArea::present(const Surface& frame)
{
    if (frame.width() == width_ && frame.height() == height_) {
        presented_ = &frame;
        surface_ = Surface();
    } else {
        Surface& own = ownPixels();
        Surface::copy(own, frame.bounds(), frame, frame.bounds());
        copied_ = CopiedFrame{&frame, frame.version(), own.version()};
    }
    update();
}

bool ClientArea::shows(const Surface& frame) const
{
    if (presented_) return presented_ == &frame;
    return copied_.frame == &frame && copied_.frameVersion == frame.version() &&
           copied_.shownVersion == surface_.version();
}

const Surface& ClientArea::shown() const
{
    if (presented_) return *presented_;
    fillIfPlain();
    return surface_;
}

Surface& ClientArea::ownPixels()
{
    keepShownPixels();
    fillIfPlain();
    return surface_;
}

void ClientArea::fillIfPlain() const
{
    if (plain()) surface_ = Surface(width_, height_, kButtonFaceColour);
}

void ClientArea::keepShownPixels()
{
    if (!presented_) return;
    surface_ = Surface(width_, height_);
    Surface::copy(surface_, surface_.bounds(), *presented_, surface_.bounds());
    presented_ = nullptr;
}

bool ClientArea::reaches(QPoint at) const
{
    return isVisible() && rect().contains(at) && !childAt(at);
}

void ClientArea::clickAt(QPoint at)
{
    if (!reaches(at)) return;
    presses_.pressBoard(Qt::LeftButton, at);
    presses_.releaseBoard();
}

bool ClientArea::overlaid() const
{
    for (QObject* child : children())
        if (auto* part = qobject_cast<QWidget*>(child); part && part->isVisibleTo(this)) return true;
    return false;
}

QPoint ClientArea::cursorCentre() const
{
    return qPoint(geometry::cellCentre(cursor_.cell()));
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (plain()) painter.fillRect(event->rect(), qColour(kButtonFaceColour));
    else painter.drawImage(event->rect().topLeft(), shown().image(), event->rect());
    if (cursorDrawn()) drawCursor(painter, cursor_.cell());
}

void ClientArea::moveCursor(Cell was)
{
    update(cellRect(was));
    update(cellRect(cursor_.cell()));
    if (onCursorMoved_) onCursorMoved_();
}

void ClientArea::showCursor()
{
    if (cursor_.shown()) return;
    cursor_.show();
    moveCursor(cursor_.cell());
}

void ClientArea::mousePressEvent(QMouseEvent* event)
{
    if (cursor_.shown()) {
        cursor_.hide();
        moveCursor(cursor_.cell());
    }
    presses_.pressBoard(event->button(), pixelUnder(event->position()));
}

bool ClientArea::takesKey(const QKeyEvent& event) const
{
    return boardUncovered() && withoutCommandModifiers(event) && (event.key() != Qt::Key_Shift || cursor_.shown());
}

void ClientArea::keyPressEvent(QKeyEvent* event)
{
    const Cell was = cursor_.cell();
    if (!takesKey(*event)) {
        QWidget::keyPressEvent(event);
    } else if (isPressKey(*event)) {
        // A key held down presses once, on the cell the player was told
        // of, drawn or not.
        if (event->isAutoRepeat()) return;
        showCursor();
        presses_.pressBoard(Qt::LeftButton, cursorCentre());
        presses_.releaseBoard();
    } else if (event->key() == Qt::Key_Shift) {
        // The right button's preview at the cursor, following it until
        // Shift comes up or the board loses the keyboard.
        if (keyPreviewHeld_) return;
        keyPreviewHeld_ = true;
        presses_.pressBoard(Qt::RightButton, cursorCentre());
    } else if (cursor_.takeKey(event->key())) {
        moveCursor(was);
        if (keyPreviewHeld_) presses_.pressBoard(Qt::RightButton, cursorCentre());
    } else {
        QWidget::keyPressEvent(event);
    }
}

void ClientArea::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift && !event->isAutoRepeat() && keyPreviewHeld_) {
        endKeyPreview();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void ClientArea::endKeyPreview()
{
    keyPreviewHeld_ = false;
    presses_.releaseBoard();
}

void ClientArea::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Qt tells assistive technology that the area took the focus only after
    // this event; the cursor's cell is told after that, so it ends focused.
    QMetaObject::invokeMethod(
        this, [this] {
            if (hasFocus() && onKeyboardTaken_) onKeyboardTaken_();
        },
        Qt::QueuedConnection);
}

void ClientArea::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (keyPreviewHeld_) endKeyPreview();
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = pixelUnder(event->position());
    // Only a left press holds the pointer: releases of the other buttons
    // count only over the client area itself.
    const bool overClientArea = rect().contains(at) && !childAt(at);
    if (event->button() != Qt::LeftButton && !overClientArea) return;
    presses_.releaseBoard();
}

} // namespace lumera
