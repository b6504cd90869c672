#include "shell/hilight_shape.h"

#include <QPainter>

namespace {
const QColor HilightColour(54, 149, 218);
}

HilightShape::HilightShape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HilightShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    // Like a filled shape without outline, the tint stops short of the last column and row.
    painter.fillRect(0, 0, width() - 1, height() - 1, HilightColour);
}
