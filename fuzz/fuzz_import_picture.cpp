// Reads each input as a picture of a whole town map (PNG or BMP) at the size of the image's own
// tiles, whatever its scale, and at "tileset.bmp"'s; a picture it reads is matched against the
// demo image with three regions, new tiles allowed, and every cell it gives must be storable.

#include "demo/demo_rom.h"
#include "editor/picture_file.h"
#include "editor/picture_import.h"
#include "editor/town_map.h"
#include "fuzz/fuzz_input.h"

#include <set>

using namespace zol;

namespace {

struct Demo {
    MatchingTiles tiles;
    MapCells map;
};

const Demo &DemoTiles()
{
    static const Demo demo = [] {
        const QByteArray image = MakeDemoRom({Version::Cristal, Language::English, false, false, true});
        const std::span bytes(reinterpret_cast<const quint8 *>(image.constData()), size_t(image.size()));
        const auto graphics = std::get<MapGraphics>(ReadMapGraphics(bytes));
        Demo made{ImageMatchingTiles(graphics, 0, CellFormat::TileAndFlips, std::vector<bool>(64, false)), {}};
        made.map.fill(MapCell{0x18});
        return made;
    }();
    return demo;
}

void Match(const PictureColours &picture)
{
    if (picture.colours.size() != size_t(picture.width()) * size_t(MapRows * picture.cellPixels))
        __builtin_trap();
    const auto matched = MatchPicture(picture, DemoTiles().tiles, DemoTiles().map, true);
    const auto *import = std::get_if<PictureImport>(&matched);
    if (!import)
        return;
    std::set<int> made;
    for (const NewTile &tile : import->newTiles)
        if (!made.insert(tile.tile).second || tile.palette < 1)
            __builtin_trap();
    for (const MapCell cell : import->cells)
        if (!EncodeCell(cell, CellFormat::TileAndFlips) || cell.tile >= DemoTiles().tiles.tileCount())
            __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SilenceQtMessages();
    DemoTiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input;
    const auto picture = ReadPicture(input.hold(data, size));
    const QImage *read = std::get_if<QImage>(&picture);
    if (!read)
        return 0;
    const auto atGameSize = ReadPictureColours(*read, GamePixelsPerCell);
    if (const auto *colours = std::get_if<PictureColours>(&atGameSize))
        Match(*colours);
    else if (read->width() % GameMapWidth == 0 && read->height() == read->width() / GameMapWidth * GameMapHeight &&
             std::get<PictureProblem>(atGameSize).kind != PictureProblemKind::SquareOfTwoColours)
        __builtin_trap();
    const auto atTilesetSize = ReadPictureColours(*read, TilesetPixelsPerCell);
    if (const auto *colours = std::get_if<PictureColours>(&atTilesetSize))
        Match(*colours);
    return 0;
}
