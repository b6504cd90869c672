#include "editor/document_picture.h"

#include "editor/town_map.h"

namespace zol {

namespace {

// The tiles the maps of the regions not loaded use, their flips aside.
std::vector<bool> TilesOfOtherMaps(const Document &document, int tileCount)
{
    std::vector<bool> used(size_t(tileCount), false);
    for (int region = 0; region < document.format().regionCount(); ++region) {
        if (region == document.region())
            continue;
        for (const MapCell cell : document.storedMap(region).value_or(MapCells{}))
            if (cell.tile < tileCount)
                used[cell.tile] = true;
    }
    return used;
}

}  // namespace

std::optional<MatchingTiles> DocumentImageTiles(Document &document, int colourSet)
{
    const auto *read = document.readGraphics();
    const auto *graphics = read ? std::get_if<MapGraphics>(read) : nullptr;
    if (!graphics || colourSet < 0 || colourSet >= int(graphics->colourSets.size()))
        return std::nullopt;
    const bool editable = document.editableGraphics() && !document.tileEditRefusal();
    return ImageMatchingTiles(*graphics, colourSet, document.format().cellFormat,
                              editable ? std::optional(TilesOfOtherMaps(document, graphics->tileCount)) : std::nullopt);
}

MatchingTiles DocumentTilesetTiles(const Document &document, const TileSet &tileset)
{
    return TilesetMatchingTiles(tileset, document.format().cellFormat);
}

std::variant<PictureImport, PictureProblem> PlanPictureImport(const Document &document, const QImage &picture,
                                                              const MatchingTiles &tiles, bool makeTiles)
{
    const auto colours = ReadPictureColours(picture, tiles.cellPixels);
    if (const auto *problem = std::get_if<PictureProblem>(&colours))
        return *problem;
    return MatchPicture(std::get<PictureColours>(colours), tiles, document.map(), makeTiles);
}

int CellsChanged(const Document &document, const PictureImport &import)
{
    return int(ChangedCells(document.map(), import.cells).size());
}

}  // namespace zol
