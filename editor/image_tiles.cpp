/*
 * Turns the bytes of an image into pictures of its town map tiles, in two stages. ReadMapGraphics
 * finds where the graphics lie, decompresses the tiles and copies the palette map and colours into
 * a MapGraphics, which no longer refers to the image. DrawImageTiles then works from that copy,
 * choosing a palette for a tile and painting its shades as doubled pixels. ImageTilePictures holds
 * the results for a view, drawing the first colour set at once and a second when asked for. A
 * failure at either stage comes back as a GraphicsProblem in the variant, so the result must be
 * tested before it is used.
 */
#include "editor/image_tiles.h"

#include "rom/lz.h"
#include "rom/town_map_graphics.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace zol {

namespace {

constexpr int PixelScale = TileSize / TilePixelsAcross;

// What a palette the image does not hold is drawn with: the greys of "tileset.bmp"'s frame.
constexpr std::array<quint16, ColoursPerPalette> UnreadPalette{28 | 31 << 5 | 20 << 10, 21 * 0x421, 13 * 0x421, 0};

// The colour words of `count` palettes, those from `first` on read at offset.
std::optional<ColourSet> ReadColours(std::span<const quint8> image, qint64 offset, int first, int count)
{
    // This check covers the unchecked indexing in the loop below. Palettes before `first` take no
    // bytes: with first 2 and count 6, 4 * 8 = 32 bytes must lie in the image from offset on.
    if (offset < 0 || offset + (count - first) * PaletteBytes > qint64(image.size()))
        return std::nullopt;
    // Starting from the greys leaves them in place below `first`, and keeps a palette's index in
    // the set equal to the number the palette map uses.
    ColourSet set(size_t(count), UnreadPalette);
    for (int palette = first; palette < count; ++palette)
        for (int colour = 0; colour < ColoursPerPalette; ++colour) {
            // With first 2, colour 1 of palette 3 lies at offset + 8 + 2. The low byte of the word
            // comes first.
            const qint64 at = offset + (palette - first) * PaletteBytes + 2 * colour;
            set[palette][colour] = quint16(image[at] | image[at + 1] << 8);
        }
    return set;
}

std::array<QRgb, ColoursPerPalette> PaletteColours(const ColourSet &set, int palette)
{
    std::array<QRgb, ColoursPerPalette> colours{};
    for (int colour = 0; colour < ColoursPerPalette; ++colour)
        colours[colour] = DecodeColour(set[palette][colour]);
    return colours;
}

}  // namespace

int TilePalette(std::span<const quint8> paletteMap, int tile, int threshold)
{
    // This must come before the lookup, as the map has no nibble for such a tile.
    if (tile >= threshold)
        return 0;
    // Tile 5 reads byte 2 and shifts by 4 for the high nibble. The mask drops the nibble's top
    // bit, so 0xB gives palette 3.
    return (paletteMap[tile >> 1] >> (4 * (tile & 1))) & 7;
}

int PaletteMapBytesNeeded(int threshold)
{
    // Rounds up for an odd threshold: 5 tiles need 3 bytes, of which the last is used by its low
    // nibble alone.
    return (threshold + 1) / 2;
}

QRgb DecodeColour(quint16 word)
{
    const auto channel = [word](int shift) {
        const int c = (word >> shift) & 0x1F;
        // Repeating the top three bits below the five fills the 8-bit range: 31 becomes 248 | 7 =
        // 255, 16 becomes 128 | 4 = 132, and 0 stays 0.
        return (c << 3) | (c >> 2);
    };
    return qRgb(channel(0), channel(5), channel(10));
}

// Drawn every time the image's tiles are read or edited, twice for Cristal: each game pixel's
// colour is looked up once, and each doubled row copied whole.
QImage DrawTile(const TileShades &shades, const std::array<QRgb, ColoursPerPalette> &palette)
{
    // A new QImage has undefined pixels, so the loops below have to write all of them.
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    uchar *const bits = tile.bits();
    const qsizetype stride = tile.bytesPerLine();
    for (int row = 0; row < TilePixelsAcross; ++row) {
        auto *line = reinterpret_cast<QRgb *>(bits + row * PixelScale * stride);
        for (int x = 0; x < TileSize; ++x)
            line[x] = palette[shades[row * TilePixelsAcross + x / PixelScale]];
        for (int copy = 1; copy < PixelScale; ++copy)
            std::memcpy(bits + (row * PixelScale + copy) * stride, line, TileSize * sizeof(QRgb));
    }
    return tile;
}

std::variant<MapGraphics, GraphicsProblem> ReadMapGraphics(std::span<const quint8> image)
{
    return ReadMapGraphics(image, CodeMatches(GraphicsCode(), image));
}

std::variant<MapGraphics, GraphicsProblem> ReadMapGraphics(std::span<const quint8> image, const CodeMatches &code)
{
    const auto found = FindTownMapGraphics(image, code);
    if (const auto *reason = std::get_if<GraphicsProblem>(&found))
        return *reason;
    const auto &places = std::get<TownMapGraphicsPlaces>(found);

    // A subspan must start within the image. The length of the stream is not known until it is
    // decoded, so the start is all that can be checked here.
    if (places.tiles >= qint64(image.size()))
        return GraphicsProblem{GraphicsProblemKind::TilesPastEnd};
    auto decoded = DecompressLz(image.subspan(places.tiles), places.tileFlavour);
    if (const auto *error = std::get_if<LzError>(&decoded))
        return GraphicsProblem{GraphicsProblemKind::TilesNotDecoded, {}, *error};
    MapGraphics graphics;
    graphics.tileStream = places.tiles;
    graphics.tileStreamBytes = std::get<LzDecoded>(decoded).consumed;
    graphics.tileData = std::get<LzDecoded>(std::move(decoded)).bytes;
    graphics.tileFlavour = places.tileFlavour;
    graphics.tileCount = places.mapTileCount;
    // Compares bytes with whole tiles, but reports tiles: at 16 bytes a tile, 1000 decoded bytes
    // count as 62.
    if (qint64(graphics.tileData.size()) < qint64(places.tileCount) * TileBytes)
        return GraphicsProblem{GraphicsProblemKind::TooFewTilesDecoded,
                               {qint64(graphics.tileData.size()) / TileBytes, places.tileCount}};

    const int mapBytes = PaletteMapBytesNeeded(places.paletteThreshold);
    if (places.paletteMap + mapBytes > qint64(image.size()))
        return GraphicsProblem{GraphicsProblemKind::PaletteMapPastEnd};
    const auto paletteMap = image.subspan(places.paletteMap, mapBytes);
    graphics.paletteMap.assign(paletteMap.begin(), paletteMap.end());
    graphics.paletteMapOffset = places.paletteMap;
    graphics.paletteThreshold = places.paletteThreshold;

    // The player's colours go first, so set 0 is the player's and set 1, if present, the girl's.
    // Sets and offsets are appended together and share an index.
    for (const std::optional<qint64> offset : {std::optional(places.colours), places.girlColours}) {
        if (!offset)
            continue;
        const auto set = ReadColours(image, *offset, places.firstColourPalette, places.paletteCount);
        if (!set)
            return GraphicsProblem{GraphicsProblemKind::ColoursPastEnd};
        graphics.colourSets.push_back(*set);
        graphics.colourOffsets.push_back(*offset);
    }
    graphics.firstColourPalette = places.firstColourPalette;
    return graphics;
}

std::variant<ImageTiles, GraphicsProblem> DrawImageTiles(const MapGraphics &graphics, int colourSet)
{
    ImageTiles result;
    result.hasGirlColours = graphics.colourSets.size() > 1;
    const ColourSet &set = graphics.colourSets.at(size_t(colourSet));
    result.tiles.resize(size_t(graphics.tileCount));
    for (int tile = 0; tile < graphics.tileCount; ++tile) {
        const int palette = TilePalette(graphics.paletteMap, tile, graphics.paletteThreshold);
        // A nibble can name palettes up to 7. With 6 palettes, a tile that names 6 or 7 ends the
        // drawing with its number and palette, and no partial tiles are returned.
        if (palette >= graphics.paletteCount())
            return GraphicsProblem{GraphicsProblemKind::MissingPalette, {tile, palette}};
        const std::span<const quint8, TileBytes> tileBytes(graphics.tileData.data() + tile * TileBytes, TileBytes);
        result.tiles[tile] = DrawTile(DecodeTile(tileBytes), PaletteColours(set, palette));
    }
    return result;
}

void ImageTilePictures::draw(const std::variant<MapGraphics, GraphicsProblem> &graphics)
{
    clear();
    if (const auto *reason = std::get_if<GraphicsProblem>(&graphics)) {
        reason_ = *reason;
        return;
    }
    const MapGraphics &read = std::get<MapGraphics>(graphics);
    const auto drawn = DrawImageTiles(read, 0);
    if (const auto *reason = std::get_if<GraphicsProblem>(&drawn)) {
        reason_ = *reason;
        return;
    }
    sets_[0] = TileSet(std::get<ImageTiles>(drawn).tiles);
    // A set draws as the first did, its colours aside: the others wait until they are shown.
    count_ = int(std::min(read.colourSets.size(), sets_.size()));
    // Keeps a copy, so a later set can still be drawn once the caller's graphics are gone.
    read_ = read;
}

const TileSet &ImageTilePictures::set(int colourSet) const
{
    TileSet &tiles = sets_.at(size_t(colourSet));
    // The missing palette check does not depend on the set's colours and the sets have equally
    // many palettes, so a set after the first draws if the first did. Once the last set is drawn
    // the graphics are released, and later calls return the stored pictures.
    if (colourSet > 0 && read_) {
        tiles = TileSet(std::get<ImageTiles>(DrawImageTiles(*read_, colourSet)).tiles);
        if (colourSet == count_ - 1)
            read_.reset();
    }
    return tiles;
}

void ImageTilePictures::clear()
{
    // The pictures in sets_ are left alone, as a view may still draw with them; a count of 0 says
    // that none are current.
    count_ = 0;
    reason_.reset();
    read_.reset();
}

std::variant<ImageTiles, GraphicsProblem> ReadImageTiles(std::span<const quint8> image, bool girlColours)
{
    const auto graphics = ReadMapGraphics(image);
    if (const auto *reason = std::get_if<GraphicsProblem>(&graphics))
        return *reason;
    const MapGraphics &read = std::get<MapGraphics>(graphics);
    // An image with one colour set falls back to it when the girl's is asked for.
    return DrawImageTiles(read, girlColours && read.colourSets.size() > 1 ? 1 : 0);
}

std::variant<ImageTiles, GraphicsProblem> ReadImageTiles(const QByteArray &image, bool girlColours)
{
    return ReadImageTiles({reinterpret_cast<const quint8 *>(image.constData()), size_t(image.size())}, girlColours);
}

}  // namespace zol
