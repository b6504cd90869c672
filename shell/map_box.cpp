/*
 * Draws a borrowed picture at one picture pixel to one widget pixel, copying just the exposed
 * rectangle, and passes pointer events on as signals in widget pixels.
 */
#include "shell/map_box.h"

#include <QMouseEvent>
#include <QPainter>

MapBox::MapBox(QWidget *parent) : QWidget(parent)
{
    // Without tracking, Qt would report moves just while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapBox::showPicture(const QImage *picture)
{
    picture_ = picture;
    update();
}

void MapBox::refresh(const QRect &changed)
{
    update(changed);
}

void MapBox::paintEvent(QPaintEvent *event)
{
    if (picture_)
        QPainter(this).drawImage(event->rect(), *picture_, event->rect());
}

void MapBox::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button(), event->position().toPoint());
}

void MapBox::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(event->position().toPoint());
}

void MapBox::mouseReleaseEvent(QMouseEvent *)
{
    emit released();
}

void MapBox::enterEvent(QEnterEvent *)
{
    emit entered();
}
