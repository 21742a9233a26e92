#include "app/window/client_area.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumera {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::setClientSize(int width, int height)
{
    if (width == width_ && height == height_) return;
    keepShownPixels();
    Surface resized(width, height, kButtonFaceColour);
    Surface::copy(resized, resized.bounds(), surface_, resized.bounds());
    surface_ = std::move(resized);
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
        keepShownPixels();
        Surface::copy(surface_, frame.bounds(), frame, frame.bounds());
        copied_ = CopiedFrame{&frame, frame.version(), surface_.version()};
    }
    update();
}

bool ClientArea::shows(const Surface& frame) const
{
    if (presented_) return presented_ == &frame;
    return copied_.frame == &frame && copied_.frameVersion == frame.version() &&
           copied_.shownVersion == surface_.version();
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
    reportPress(onPress_, Qt::LeftButton, at);
    reportPress(onRelease_, Qt::LeftButton, at);
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), shown().image(), event->rect());
}

void ClientArea::mousePressEvent(QMouseEvent* event)
{
    reportPress(onPress_, *event);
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
    reportPress(onRelease_, event->button(), at);
}

} // namespace lumera
