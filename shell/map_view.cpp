#include "shell/map_view.h"

#include "shell/hilight_shape.h"
#include "shell/map_box.h"
#include "shell/picture_box.h"

using namespace zol;

namespace {
// One pixel more than a cell, so its tint covers the cell: a shape stops short of its last column.
constexpr int HilightSize = TileSize + 1;
}

MapView::MapView(const Document &document, const TileSet &tiles, MapBox *box, HilightShape *hilight,
                 PictureBox *marker)
    : QObject(box), document_(document), tiles_(&tiles), box_(box), hilight_(hilight), marker_(marker)
{
    box_->showPicture(&picture_.image());
    marker_->setPicture(QPixmap::fromImage(SeeThroughMarker()));
    connect(&document, &Document::cellsChanged, this, &MapView::drawCells);
}

void MapView::drawAll()
{
    picture_.drawAll(document_.map(), *tiles_);
    box_->refresh(box_->rect());
}

void MapView::drawCells(const std::vector<int> &cells)
{
    for (int cell : cells) {
        picture_.drawCell(document_.map(), *tiles_, cell);
        box_->refresh(QRect(CellOrigin(cell), QSize(TileSize, TileSize)));
    }
}

void MapView::highlight(QPoint pixel, Step step)
{
    const QPoint corner = step == Step::Cells ? CellOrigin(*CellAt(pixel))
                                              : LocationPixel(LocationFromPress(pixel)) - QPoint(HilightSize / 2, HilightSize / 2);
    hilight_->setGeometry(QRect(box_->pos() + corner, QSize(HilightSize, HilightSize)));
}

void MapView::showHighlight()
{
    hilight_->show();
}

void MapView::showMarker()
{
    marker_->move(MarkerTopLeft(document_.location(), box_->pos()));
    marker_->show();
}

void MapView::hideMarker()
{
    marker_->hide();
}
