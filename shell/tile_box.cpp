/*
 * Paints the palette picture with corner marks around one framed tile, and passes mouse events on
 * as signals carrying widget pixels. Finding the tile under a pixel is left to the receivers.
 */
#include "shell/tile_box.h"

#include "editor/palette.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor FrameColour(220, 0, 0);
}  // namespace

TileBox::TileBox(QWidget *parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
}

void TileBox::setPicture(const QImage &picture, int tileCount)
{
    picture_ = picture;
    tileCount_ = tileCount;
    resize(picture.size());
    update();
}

void TileBox::frameTile(int tile)
{
    if (tile == framed_)
        return;
    framed_ = tile;
    update();
}

void TileBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    // The framed tile is kept when the picture changes, so it is checked against the current count
    // at each paint.
    if (framed_ < 0 || framed_ >= tileCount_)
        return;
    // Corner marks only, in the gaps, so the rest of each gap still shows the window.
    constexpr int Mark = 4;
    const QRect frame(zol::PaletteTileOrigin(framed_, tileCount_) - QPoint(1, 1), QSize(zol::TileSize + 2, zol::TileSize + 2));
    painter.setPen(QPen(FrameColour, 1));
    for (const QPoint corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
        // Each mark runs inwards: from a left corner dx is 3, from a right one -3, covering 4
        // pixels with the corner itself.
        const int dx = corner.x() == frame.left() ? Mark - 1 : 1 - Mark;
        const int dy = corner.y() == frame.top() ? Mark - 1 : 1 - Mark;
        painter.drawLine(corner, corner + QPoint(dx, 0));
        painter.drawLine(corner, corner + QPoint(0, dy));
    }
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
