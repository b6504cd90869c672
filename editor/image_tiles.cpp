#include "editor/image_tiles.h"

#include "rom/lz.h"
#include "rom/town_map_graphics.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace zol {

namespace {

constexpr int PixelScale = TileSize / TilePixelsAcross;
static_assert(MaxColourSets == PlayerGenderCount);

// A colour set read from the palettes at the offsets, or nothing when one lies past the end.
std::optional<ColourSet> ReadColours(std::span<const quint8> image, const std::vector<qint64> &offsets)
{
    ColourSet set(offsets.size());
    for (size_t palette = 0; palette < offsets.size(); ++palette) {
        if (offsets[palette] < 0 || offsets[palette] + PaletteBytes > qint64(image.size()))
            return std::nullopt;
        for (int colour = 0; colour < ColoursPerPalette; ++colour) {
            const qint64 at = offsets[palette] + 2 * colour;
            set[palette][size_t(colour)] = quint16(image[size_t(at)] | image[size_t(at + 1)] << 8);
        }
    }
    return set;
}

// Where each colour set's palettes lie: each table holds its set's palettes one after another,
// from its first; the three-region hack takes palette 0 from the player's gender.
std::vector<std::vector<qint64>> PaletteOffsets(const TownMapGraphicsPlaces &places)
{
    const auto table = [&](qint64 offset) {
        std::vector<qint64> offsets(size_t(places.paletteCount), -1);
        for (int palette = places.firstColourPalette; palette < places.paletteCount; ++palette)
            offsets[size_t(palette)] = offset + (palette - places.firstColourPalette) * PaletteBytes;
        return offsets;
    };
    std::vector<std::vector<qint64>> sets{table(places.colours)};
    if (places.girlColours)
        sets.push_back(table(*places.girlColours));
    if (places.genderPalettes) {
        sets.resize(PlayerGenderCount, sets.front());
        for (int gender = 0; gender < PlayerGenderCount; ++gender)
            sets[size_t(gender)][0] = *places.genderPalettes + gender * PaletteBytes;
    }
    return sets;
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

    graphics.paletteOffsets = PaletteOffsets(places);
    for (const std::vector<qint64> &offsets : graphics.paletteOffsets) {
        const auto set = ReadColours(image, offsets);
        if (!set)
            return GraphicsProblem{GraphicsProblemKind::ColoursPastEnd};
        graphics.colourSets.push_back(*set);
    }
    return graphics;
}

std::variant<ImageTiles, GraphicsProblem> DrawImageTiles(const MapGraphics &graphics, int colourSet)
{
    ImageTiles result;
    result.colourSetCount = int(graphics.colourSets.size());
    const ColourSet &set = graphics.colourSets.at(size_t(colourSet));
    result.tiles.resize(size_t(graphics.tileCount));
    for (int tile = 0; tile < graphics.tileCount; ++tile) {
        const int palette = TilePalette(graphics.paletteMap, tile, graphics.paletteThreshold);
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
    drawn_ = {true};
    read_ = read;
}

const TileSet &ImageTilePictures::set(int colourSet) const
{
    TileSet &tiles = sets_.at(size_t(colourSet));
    if (!drawn_[size_t(colourSet)] && read_) {
        tiles = TileSet(std::get<ImageTiles>(DrawImageTiles(*read_, colourSet)).tiles);
        drawn_[size_t(colourSet)] = true;
        if (std::all_of(drawn_.begin(), drawn_.begin() + count_, [](bool drawn) { return drawn; }))
            read_.reset();
    }
    return tiles;
}

void ImageTilePictures::clear()
{
    count_ = 0;
    drawn_ = {};
    reason_.reset();
    read_.reset();
}

std::variant<ImageTiles, GraphicsProblem> ReadImageTiles(std::span<const quint8> image, int colourSet)
{
    const auto graphics = ReadMapGraphics(image);
    if (const auto *reason = std::get_if<GraphicsProblem>(&graphics))
        return *reason;
    const MapGraphics &read = std::get<MapGraphics>(graphics);
    return DrawImageTiles(read, colourSet >= 0 && size_t(colourSet) < read.colourSets.size() ? colourSet : 0);
}

std::variant<ImageTiles, GraphicsProblem> ReadImageTiles(const QByteArray &image, int colourSet)
{
    return ReadImageTiles({reinterpret_cast<const quint8 *>(image.constData()), size_t(image.size())}, colourSet);
}

}  // namespace zol
