/*
 * Keeps the current tile with its flips and shows it twice: framed in the palette, and drawn with
 * its flips in the preview. Whatever changes `current_` ends in UpdateCurrentTile, so the two
 * views agree. The tile set is reached through a pointer that useTiles swaps without drawing, so
 * redraw must follow a swap.
 */
#include "shell/tile_panel.h"

#include "editor/palette.h"
#include "shell/picture_box.h"
#include "shell/tile_box.h"

#include <QGroupBox>

using namespace zol;

TilePanel::TilePanel(const TileSet &tiles, TileBox *palette, QGroupBox *group, PictureBox *currentTile)
    : QObject(group), tiles_(&tiles), palette_(palette), group_(group), currentPicture_(currentTile)
{
    connect(palette_, &TileBox::pressed, this, &TilePanel::TileBox1MouseDown);
    connect(palette_, &TileBox::moved, this, &TilePanel::TileBox1MouseMove);
    // The count is read at the click, so it is that of the tile set in use by then. A double click
    // off the tiles emits nothing.
    connect(palette_, &TileBox::doubleClicked, this, [this](QPoint pixel) {
        if (const auto tile = PaletteTileAt(pixel, tiles_->count()))
            emit tileDoubleClicked(*tile);
    });
}

// Only the tile number changes; the flips stay, so the next tile picked is painted with the same
// ones.
void TilePanel::setCurrentTile(quint8 tile)
{
    current_.tile = tile;
    UpdateCurrentTile();
}

void TilePanel::setCurrentCell(MapCell cell)
{
    current_ = cell;
    UpdateCurrentTile();
}

void TilePanel::flipX()
{
    current_.flipX = !current_.flipX;
    UpdateCurrentTile();
}

void TilePanel::flipY()
{
    current_.flipY = !current_.flipY;
    UpdateCurrentTile();
}

void TilePanel::stepTile(bool down)
{
    setCurrentTile(down ? PreviousTile(current_.tile, tiles_->count()) : NextTile(current_.tile, tiles_->count()));
}

void TilePanel::drawTiles()
{
    // The preview shows the current tile from the start rather than staying blank
    // until a region is loaded.
    redraw();
    palette_->show();
}

void TilePanel::redraw()
{
    // Taken before setPicture, which can change the palette's size; listeners hear of it only when
    // it really differs.
    const QSize size = palette_->size();
    palette_->setPicture(RenderPalette(*tiles_), tiles_->count());
    if (palette_->size() != size)
        emit resized();
    UpdateCurrentTile();
}

void TilePanel::setVisible(bool visible)
{
    palette_->setVisible(visible);
    group_->setVisible(visible);
}

void TilePanel::UpdateCurrentTile()
{
    // The flips are applied to a mirrored copy, leaving the tile set's own picture as it is.
    const QImage &tile = tiles_->tile(current_.tile);
    currentPicture_->setPicture(
        QPixmap::fromImage(current_.flipX || current_.flipY ? tile.mirrored(current_.flipX, current_.flipY) : tile));
    palette_->frameTile(current_.tile);
}

// While a button is held the palette also receives positions outside itself; they choose nothing.
void TilePanel::TileBox1MouseDown(QPoint pixel)
{
    if (const auto tile = PaletteTileAt(pixel, tiles_->count()))
        setCurrentTile(quint8(*tile));
}

void TilePanel::TileBox1MouseMove(QPoint pixel)
{
    if (const auto tile = PaletteTileAt(pixel, tiles_->count()))
        emit tileHovered(*tile);
}
