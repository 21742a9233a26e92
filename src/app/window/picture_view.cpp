/*
 * Paints a picture component onto an opaque widget and turns mouse presses, double clicks and
 * press keys into the same press() call on its handler.
 */
#include "app/window/picture_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace lumera {

PictureView::PictureView(QWidget* parent, PictureComponent& picture) : QWidget(parent), picture_(picture)
{
    // paintEvent fills the whole rect first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (picture_.hasPicture()) painter.drawImage(0, 0, picture_.bitmap().image());
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        // Inset by one pixel on each side so the frame lies inside the widget's edge.
        frame.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

void PictureView::keyPressEvent(QKeyEvent* event)
{
    if (!isPressKey(*event)) {
        // Other keys go to the base class, which lets them travel on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    press();
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    press();
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Each click of a double click is a press, so two quick clicks press twice.
    mousePressEvent(event);
}

} // namespace lumera
