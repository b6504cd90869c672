#pragma once

#include "editor/document.h"
#include "editor/town_map.h"

#include "shell/item_texts.h"

#include <QObject>

class MapCanvas;
class QMenu;

// Keeps the map canvas in step with the document: the loaded map's picture, redrawn cell by
// cell as cells change, and every area's small marker in the area mode while "Toutes les
// zones" is checked.
class MapView : public QObject {
    Q_OBJECT
public:
    MapView(const zol::Document &document, const zol::TileSet &tiles, MapCanvas *canvas);

    // The tiles the map is drawn with from now on; drawAll() shows them.
    void useTiles(const zol::TileSet &tiles) { tiles_ = &tiles; }
    // Draws the whole map again, as the tile set shows it.
    void drawAll();
    // Appends "Toutes les zones" to the menu, checked as it was last left.
    void addAllAreasItem(QMenu *menu);
    void retranslate() { texts_.retranslate(); }
    void setAreaMode(bool areaMode);

private:
    void drawCells(const std::vector<int> &cells);
    void setAllAreasWanted(bool wanted);
    void refreshAreaMarkers();
    // The cells the game draws over, which tell so in their tooltip.
    void refreshCoveredCells();

    const zol::Document &document_;
    const zol::TileSet *tiles_;
    MapCanvas *canvas_;
    zol::MapPicture picture_;
    bool allAreasWanted_ = false;
    bool areaMode_ = false;
    ItemTexts texts_;
};
