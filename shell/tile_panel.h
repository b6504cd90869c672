#pragma once

#include "editor/tileset.h"
#include "rom/map_cell.h"

#include <QObject>

class PictureBox;
class QGroupBox;
class TileBox;

// The map editor mode's panel: the tile palette and the current tile, the one strokes paint.
class TilePanel : public QObject {
    Q_OBJECT
public:
    TilePanel(const zol::TileSet &tiles, TileBox *palette, QGroupBox *group, PictureBox *currentTile);

    quint8 currentTile() const { return current_.tile; }
    // The current tile with its flips: what painting puts on a cell.
    zol::MapCell currentCell() const { return current_; }
    void setCurrentTile(quint8 tile);
    // Picks a cell's value, flips and all.
    void setCurrentCell(zol::MapCell cell);
    void flipX();
    void flipY();
    // One wheel step through the tiles.
    void stepTile(bool down);
    // Draws the palette and the current tile from the tile set.
    void drawTiles();
    // The tiles the palette and the current tile are drawn with from now on.
    void useTiles(const zol::TileSet &tiles) { tiles_ = &tiles; }
    // Draws the palette and the current tile again, leaving them shown or hidden.
    void redraw();
    void setVisible(bool visible);

signals:
    // The pointer is over this palette tile.
    void tileHovered(int tile);
    // The palette took another size: the tiles drawn have another count.
    void resized();
    // A palette tile was double-clicked, to be edited.
    void tileDoubleClicked(int tile);

private:
    void TileBox1MouseDown(QPoint pixel);
    void TileBox1MouseMove(QPoint pixel);
    void UpdateCurrentTile();

    const zol::TileSet *tiles_;
    TileBox *palette_;
    QGroupBox *group_;
    PictureBox *currentPicture_;
    zol::MapCell current_;
};
