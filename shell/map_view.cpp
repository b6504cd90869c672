#include "shell/map_view.h"

#include "editor/area_markers.h"
#include "editor/covered_cells.h"
#include "shell/map_canvas.h"
#include "wording/document_texts.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <algorithm>

using namespace zol;

namespace {
const QString AllAreasKey = QStringLiteral("view/allAreas");
}

MapView::MapView(const Document &document, const TileSet &tiles, MapCanvas *canvas)
    : QObject(canvas), document_(document), tiles_(&tiles), canvas_(canvas)
{
    canvas_->showPicture(&picture_.image());
    connect(&document, &Document::cellsChanged, this, &MapView::drawCells);
    connect(&document, &Document::areaChanged, this, &MapView::refreshAreaMarkers);
    connect(&document, &Document::regionLoaded, this, &MapView::refreshAreaMarkers);
    connect(&document, &Document::regionLoaded, this, &MapView::refreshCoveredCells);
    // The small markers' tooltips name their areas.
    connect(&document, &Document::namesChanged, this, &MapView::refreshAreaMarkers);
}

void MapView::drawAll()
{
    picture_.drawAll(document_.map(), *tiles_);
    canvas_->refreshMap();
}

// One repaint for all the cells, of the rectangle around them: a fill's hundreds of cells
// cost more to gather into a region of their own than to paint.
void MapView::drawCells(const std::vector<int> &cells)
{
    if (cells.empty())
        return;
    // Starts inside out, so the first cell sets all four edges. Cells 0 and MapColumns + 1 give
    // left 0, right 1, top 0, bottom 1: a rectangle of 2 by 2, since QRect counts both corner
    // points as inside.
    int left = MapColumns, top = MapRows, right = -1, bottom = -1;
    for (int cell : cells) {
        picture_.drawCell(document_.map(), *tiles_, cell);
        left = std::min(left, cell % MapColumns);
        right = std::max(right, cell % MapColumns);
        top = std::min(top, cell / MapColumns);
        bottom = std::max(bottom, cell / MapColumns);
    }
    canvas_->refreshCells(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void MapView::addAllAreasItem(QMenu *menu)
{
    QAction *item = menu->addAction(QString());
    texts_.add(item, "MapView", QT_TRANSLATE_NOOP("MapView", "Toutes les &zones"));
    item->setObjectName(QStringLiteral("AllAreas1"));
    item->setCheckable(true);
    item->setChecked(QSettings().value(AllAreasKey, false).toBool());
    // Called directly because toggled is connected only below: restoring the saved state neither
    // emits into the handler nor writes the setting back.
    setAllAreasWanted(item->isChecked());
    connect(item, &QAction::toggled, this, [this](bool checked) {
        QSettings().setValue(AllAreasKey, checked);
        setAllAreasWanted(checked);
    });
}

void MapView::setAllAreasWanted(bool wanted)
{
    allAreasWanted_ = wanted;
    refreshAreaMarkers();
}

void MapView::setAreaMode(bool areaMode)
{
    areaMode_ = areaMode;
    refreshAreaMarkers();
}

// Read again from the image on every change, so markers follow presses, steps, undo and redo.
void MapView::refreshAreaMarkers()
{
    const bool shown = allAreasWanted_ && areaMode_ && document_.hasImage() && document_.region();
    canvas_->showAreaMarkers(shown ? RegionMarkers(document_.format(), document_.areaLocations(), *document_.region(), document_.area())
                                   : QList<AreaLocation>());
}

void MapView::refreshCoveredCells()
{
    const bool loaded = document_.hasImage() && document_.region();
    canvas_->setCellsToolTip(loaded ? CellsTheGameCovers(document_.format(), *document_.region()) : std::vector<int>(),
                             CoveredCellText());
}
