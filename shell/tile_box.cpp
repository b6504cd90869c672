#include "shell/tile_box.h"

#include <QMouseEvent>
#include <QPainter>

TileBox::TileBox(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void TileBox::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

void TileBox::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, picture_);
}

void TileBox::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->position().toPoint());
}

void TileBox::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(event->position().toPoint());
}

void TileBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked(event->position().toPoint());
}
