#pragma once

#include "editor/document.h"
#include "editor/town_map.h"

#include <QObject>

class HilightShape;
class MapBox;
class PictureBox;

// The town map on screen: the loaded map's picture, the pointer highlight and the chosen
// area's marker, repainted from the document's signals. Overlays lie on the map as siblings
// in the form rather than children of it, since the marker may reach past the map's edges.
class MapView : public QObject {
    Q_OBJECT
public:
    enum class Step { Cells, Locations };

    MapView(const zol::Document &document, const zol::TileSet &tiles, MapBox *box, HilightShape *hilight,
            PictureBox *marker);

    MapBox *box() const { return box_; }
    // The tiles the map is drawn with from now on; drawAll() shows them.
    void useTiles(const zol::TileSet &tiles) { tiles_ = &tiles; }
    // Draws the whole map again, as the tile set shows it.
    void drawAll();
    // Puts the highlight on the cell, or the location, under a map pixel.
    void highlight(QPoint pixel, Step step);
    void showHighlight();
    // Shows the marker on the chosen area's location.
    void showMarker();
    void hideMarker();

private:
    void drawCells(const std::vector<int> &cells);

    const zol::Document &document_;
    const zol::TileSet *tiles_;
    MapBox *box_;
    HilightShape *hilight_;
    PictureBox *marker_;
    zol::MapPicture picture_;
};
