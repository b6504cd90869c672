#pragma once

#include "rom/file_io.h"

#include <QImage>
#include <QPoint>
#include <optional>
#include <vector>

namespace zol {

inline constexpr int TileSize = 16;
inline constexpr int TileCount = 48;
inline constexpr int TilesetColumns = 16;
inline constexpr int TilesetWidth = TileSize * TilesetColumns;
inline constexpr int TilesetHeight = TileSize * TileCount / TilesetColumns;

// The town map tile pictures: the 48 cut from "tileset.bmp", or the image's own, drawn.
class TileSet {
public:
    TileSet() = default;
    // Tiles drawn elsewhere, 16 x 16 RGB32 pictures: loaded from the start.
    explicit TileSet(std::vector<QImage> tiles);

    // Reads the picture and cuts the tiles. Once cut they stay for the whole run: a later
    // load of the same path reads nothing, one of another path puts its tiles in their place.
    // A failed load leaves the tiles as they were.
    std::optional<FileError> load(const QString &path);
    bool isLoaded() const { return loaded_; }
    int count() const { return int(tiles_.size()); }
    // Bytes with no tile of their own are shown as UnknownTile().
    const QImage &tile(quint8 index) const;

private:
    std::vector<QImage> tiles_ = std::vector<QImage>(TileCount);
    QString path_;
    bool loaded_ = false;
};

// The sheet of the tiles, laid out as "tileset.bmp" is: 16 a row, 256 x 48 for 48 tiles.
QImage TileSheetOf(const TileSet &tiles);

// "tileset.bmp" in the directory of the running program.
QString DefaultTilesetPath();
// What a map byte of 48 or more looks like: a warning pattern no real tile uses.
const QImage &UnknownTile();

// Puts a tile into a 32-bit picture with its top-left corner at `origin`. The tile's opaque
// pixels are the same words in the map's format and the palette's, so it is copied row by row:
// a painter would cost more to set up than the whole copy, on every pointer move over the map.
void CopyTile(const QImage &tile, QImage &picture, QPoint origin);

}  // namespace zol
