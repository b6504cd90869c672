#include "editor/picture_import.h"

#include "editor/graphics_edits.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>

namespace zol {

namespace {

// A cell's or a tile's picture, its stored colours row by row, as a key to look it up by.
using CellPicture = std::u16string;

// How many unmatched cells a refusal names.
constexpr int NamedCells = 5;

// The flips a cell may carry, in the order they are tried.
std::vector<MapCell> Orientations(CellFormat format)
{
    if (format == CellFormat::Tile)
        return {MapCell{}};
    return {MapCell{}, MapCell{0, true, false}, MapCell{0, false, true}, MapCell{0, true, true}};
}

CellPicture Flipped(const CellPicture &picture, int side, MapCell flips)
{
    if (!flips.flipX && !flips.flipY)
        return picture;
    CellPicture flipped(picture.size(), u'\0');
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            flipped[size_t(y * side + x)] =
                picture[size_t((flips.flipY ? side - 1 - y : y) * side + (flips.flipX ? side - 1 - x : x))];
    return flipped;
}

CellPicture CellPictureAt(const PictureColours &picture, int cell)
{
    const int side = picture.cellPixels;
    const int left = cell % MapColumns * side, top = cell / MapColumns * side;
    CellPicture pixels;
    pixels.reserve(size_t(side * side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels.push_back(char16_t(picture.at(left + x, top + y)));
    return pixels;
}

MapCell Oriented(int tile, MapCell flips)
{
    return {quint8(tile), flips.flipX, flips.flipY};
}

// Every tile's picture in every orientation, each picture leading to the value preferred among
// those that draw it: the first in the order they are tried.
class TileIndex {
public:
    explicit TileIndex(const MatchingTiles &tiles) : tiles_(tiles)
    {
        for (const MapCell flips : Orientations(tiles.cellFormat))
            for (int tile = 0; tile < tiles.tileCount(); ++tile) {
                const MapCell value = Oriented(tile, flips);
                if (!tiles.pictures[size_t(tile)].empty() && EncodeCell(value, tiles.cellFormat))
                    values_.try_emplace(picture(value), value);
            }
    }
    CellPicture picture(MapCell value) const
    {
        const auto &pixels = value.tile < tiles_.tileCount() ? tiles_.pictures[value.tile] : tiles_.pastLastTile;
        return Flipped(CellPicture(pixels.begin(), pixels.end()), tiles_.cellPixels, value);
    }
    std::optional<MapCell> match(const CellPicture &cell, MapCell current) const
    {
        if (picture(current) == cell)
            return current;
        const auto found = values_.find(cell);
        if (found == values_.end())
            return std::nullopt;
        return found->second;
    }

private:
    const MatchingTiles &tiles_;
    std::unordered_map<CellPicture, MapCell> values_;
};

// Distinct pictures of the cells no tile draws, a flipped copy counting as the same where
// cells carry flips; the first cell of each gives it as it is stored.
struct Patterns {
    struct Pattern {
        CellPicture picture;
        int firstCell = 0;
    };
    std::vector<Pattern> patterns;
    // For each cell: its pattern and the flips that draw it from the stored picture.
    std::vector<std::pair<int, MapCell>> cells;
};

Patterns PatternsOf(const std::vector<std::pair<int, CellPicture>> &unmatched, const MatchingTiles &tiles)
{
    Patterns found;
    std::unordered_map<CellPicture, std::pair<int, MapCell>> known;
    for (const auto &[cell, picture] : unmatched) {
        if (!known.contains(picture)) {
            const int pattern = int(found.patterns.size());
            found.patterns.push_back({picture, cell});
            for (const MapCell flips : Orientations(tiles.cellFormat))
                known.try_emplace(Flipped(picture, tiles.cellPixels, flips), pattern, flips);
        }
        found.cells.push_back(known.at(picture));
    }
    return found;
}

// The tiles the new map does not use, which no other map uses and whose palette can be chosen,
// in order; in an image with flips, not the tile whose both-ways flip is the map's end byte.
std::vector<int> FreeTiles(const MatchingTiles &tiles, const MapCells &cells, const std::vector<int> &unmatched)
{
    const auto &editable = *tiles.editable;
    std::vector<bool> used = editable.usedElsewhere;
    used.resize(size_t(tiles.tileCount()), false);
    std::vector<bool> unmatchedCell(MapBytes, false);
    for (const int cell : unmatched)
        unmatchedCell[size_t(cell)] = true;
    for (int cell = 0; cell < MapBytes; ++cell)
        if (!unmatchedCell[size_t(cell)] && cells[cell].tile < tiles.tileCount())
            used[cells[cell].tile] = true;
    std::vector<int> free;
    for (int tile = 0; tile < tiles.tileCount(); ++tile) {
        const bool ownPalette = tile < editable.paletteThreshold && size_t(tile / 2) < editable.paletteMap.size();
        const auto orientations = Orientations(tiles.cellFormat);
        const bool storable = std::all_of(orientations.begin(), orientations.end(), [&](MapCell flips) {
            return EncodeCell(Oriented(tile, flips), tiles.cellFormat).has_value();
        });
        if (!used[size_t(tile)] && ownPalette && storable)
            free.push_back(tile);
    }
    return free;
}

// The palettes the palette map gives the tiles, in order.
std::vector<int> UsedPalettes(const MatchingTiles &tiles)
{
    const auto &editable = *tiles.editable;
    std::set<int> palettes;
    for (int tile = 0; tile < tiles.tileCount(); ++tile) {
        const int palette = TilePalette(editable.paletteMap, tile, editable.paletteThreshold);
        if (palette < int(editable.palettes.size()))
            palettes.insert(palette);
    }
    return {palettes.begin(), palettes.end()};
}

// The shades of the picture in the palette, when the palette holds all its colours.
std::optional<TileShades> ShadesIn(const CellPicture &picture, const std::array<quint16, ColoursPerPalette> &palette)
{
    TileShades shades{};
    for (size_t pixel = 0; pixel < picture.size(); ++pixel) {
        const auto *shade = std::find_if(palette.begin(), palette.end(),
                                         [&](quint16 word) { return (word & 0x7FFF) == picture[pixel]; });
        if (shade == palette.end())
            return std::nullopt;
        shades[pixel] = quint8(shade - palette.begin());
    }
    return shades;
}

PictureProblem NoPaletteHolds(const Patterns::Pattern &pattern)
{
    PictureProblem problem{PictureProblemKind::NoPaletteHolds,
                           {pattern.firstCell % MapColumns, pattern.firstCell / MapColumns}};
    for (const char16_t colour : pattern.picture) {
        const qint64 rgb = DecodeColour(colour) & 0xFFFFFF;
        if (!problem.numbers.mid(2).contains(rgb))
            problem.numbers.append(rgb);
    }
    return problem;
}

PictureProblem Unmatched(const std::vector<std::pair<int, CellPicture>> &unmatched)
{
    PictureProblem problem{PictureProblemKind::CellsUnmatched, {qint64(unmatched.size())}};
    for (size_t named = 0; named < unmatched.size() && named < size_t(NamedCells); ++named)
        problem.numbers << unmatched[named].first % MapColumns << unmatched[named].first / MapColumns;
    return problem;
}

// A picture of the tiles' size, one pixel of `side` from each square of the 16 x 16 tile.
std::vector<quint16> StoredPicture(const QImage &tile, int side)
{
    const QImage rgb = tile.convertToFormat(QImage::Format_RGB32);
    std::vector<quint16> pixels;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels.push_back(StoredColour(rgb.pixel(x * TileSize / side, y * TileSize / side)));
    return pixels;
}

}  // namespace

MatchingTiles ImageMatchingTiles(const MapGraphics &graphics, int colourSet, CellFormat cellFormat,
                                 std::optional<std::vector<bool>> usedElsewhere)
{
    MatchingTiles tiles;
    tiles.cellFormat = cellFormat;
    tiles.pastLastTile = StoredPicture(UnknownTile(), GamePixelsPerCell);
    const ColourSet &set = graphics.colourSets.at(size_t(colourSet));
    for (int tile = 0; tile < graphics.tileCount; ++tile) {
        const int palette = TilePalette(graphics.paletteMap, tile, graphics.paletteThreshold);
        std::vector<quint16> &picture = tiles.pictures.emplace_back();
        if (palette >= int(set.size()))
            continue;
        for (const quint8 shade : TileShadesOf(graphics, tile))
            picture.push_back(set[size_t(palette)][shade] & 0x7FFF);
    }
    if (usedElsewhere)
        tiles.editable = MatchingTiles::Editable{graphics.paletteMap, graphics.paletteThreshold, set,
                                                 std::move(*usedElsewhere)};
    return tiles;
}

MatchingTiles TilesetMatchingTiles(const TileSet &tileset, CellFormat cellFormat)
{
    MatchingTiles tiles;
    tiles.cellPixels = TilesetPixelsPerCell;
    tiles.cellFormat = cellFormat;
    tiles.pastLastTile = StoredPicture(UnknownTile(), TilesetPixelsPerCell);
    for (int tile = 0; tile < tileset.count(); ++tile)
        tiles.pictures.push_back(StoredPicture(tileset.tile(quint8(tile)), TilesetPixelsPerCell));
    return tiles;
}

std::variant<PictureImport, PictureProblem> MatchPicture(const PictureColours &picture, const MatchingTiles &tiles,
                                                         const MapCells &current, bool makeTiles)
{
    const TileIndex index(tiles);
    PictureImport import;
    std::vector<std::pair<int, CellPicture>> unmatched;
    for (int cell = 0; cell < MapBytes; ++cell) {
        CellPicture pixels = CellPictureAt(picture, cell);
        if (const auto value = index.match(pixels, current[cell]))
            import.cells[cell] = *value;
        else
            unmatched.emplace_back(cell, std::move(pixels));
    }
    if (unmatched.empty())
        return import;
    if (!makeTiles || !tiles.editable)
        return Unmatched(unmatched);

    const Patterns patterns = PatternsOf(unmatched, tiles);
    std::vector<int> unmatchedCells;
    for (const auto &[cell, pixels] : unmatched)
        unmatchedCells.push_back(cell);
    const std::vector<int> free = FreeTiles(tiles, import.cells, unmatchedCells);
    if (patterns.patterns.size() > free.size())
        return PictureProblem{PictureProblemKind::TooFewFreeTiles,
                              {qint64(patterns.patterns.size()), qint64(free.size())}};
    const std::vector<int> palettes = UsedPalettes(tiles);
    for (size_t pattern = 0; pattern < patterns.patterns.size(); ++pattern) {
        std::optional<NewTile> made;
        for (const int palette : palettes)
            if (const auto shades = ShadesIn(patterns.patterns[pattern].picture, tiles.editable->palettes[size_t(palette)])) {
                made = NewTile{free[pattern], *shades, palette};
                break;
            }
        if (!made)
            return NoPaletteHolds(patterns.patterns[pattern]);
        import.newTiles.push_back(*made);
    }
    for (size_t at = 0; at < unmatched.size(); ++at) {
        const auto &[pattern, flips] = patterns.cells[at];
        import.cells[unmatched[at].first] = Oriented(import.newTiles[size_t(pattern)].tile, flips);
    }
    return import;
}

MapGraphics WithNewTiles(MapGraphics graphics, const std::vector<NewTile> &tiles)
{
    for (const NewTile &tile : tiles) {
        PutTileShades(graphics, tile.tile, tile.shades);
        SetTilePalette(graphics, tile.tile, tile.palette);
    }
    return graphics;
}

}  // namespace zol
