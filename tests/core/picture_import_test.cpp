// A picture of a whole region's map imported into it: each cell gets the tile that draws it,
// new tiles are made where none does and the user asked for them, and every other picture is
// refused with the reason, changing nothing.
#include "demo/demo_rom.h"
#include "editor/document.h"
#include "editor/document_picture.h"
#include "editor/graphics_edits.h"
#include "editor/town_map.h"
#include "rom/town_tiles.h"
#include "tests/fixtures.h"
#include "wording/picture_reasons.h"

#include <QPainter>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace zol;

namespace {

struct Opened {
    QTemporaryDir dir;
    QString path;
    QByteArray original;
    Document document;

    // `change` edits the image's bytes before they are written and opened.
    explicit Opened(const DemoOptions &options, int region = 0, const std::function<void(QByteArray &)> &change = {})
    {
        original = MakeDemoRom(options);
        if (change)
            change(original);
        path = WriteFile(dir, QStringLiteral("demo.gbc"), original);
        EXPECT_TRUE(std::holds_alternative<Version>(document.open(path)));
        EXPECT_TRUE(document.loadRegion(region));
        EXPECT_TRUE(document.readGraphics() && std::holds_alternative<MapGraphics>(*document.readGraphics()));
    }
    const MapGraphics &graphics() const { return *document.editableGraphics(); }
    QRgb colour(int palette, int shade) const { return DecodeColour(graphics().colourSets[0][palette][shade]); }
};

// The map as the editor draws it with the image's own tiles: each game pixel a 2 x 2 square.
QImage Render(const Opened &o)
{
    MapPicture picture;
    picture.drawAll(o.document.map(), TileSet(std::get<ImageTiles>(DrawImageTiles(o.graphics(), 0)).tiles));
    return picture.image();
}

// The same with each game pixel a factor x factor square.
QImage Enlarged(const QImage &render, int factor)
{
    const QImage game = render.scaled(GameMapWidth, GameMapHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return game.scaled(game.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QRect CellRect(int column, int row, int side = TileSize)
{
    return {column * side, row * side, side, side};
}

// Paints a cell of a x 2 picture game pixel by game pixel.
void PaintCell(QImage &picture, int column, int row, const std::function<QRgb(int x, int y)> &colour)
{
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x)
            picture.setPixel(column * TileSize + x, row * TileSize + y, colour(x / 2, y / 2));
}

// "tileset.bmp" as the build draws it, beside the tests.
TileSet BuiltTileset()
{
    const auto directory = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    TileSet tiles;
    EXPECT_FALSE(tiles.load(QString::fromStdString((directory / "tileset.bmp").string())));
    return tiles;
}

std::variant<PictureImport, PictureProblem> Plan(Opened &o, const QImage &picture, bool makeTiles)
{
    return PlanPictureImport(o.document, picture, *DocumentImageTiles(o.document, 0), makeTiles);
}

// Open sea in the Johto demo map, with more to its right.
constexpr int SeaColumn = 2, SeaRow = 1;

}  // namespace

// The editor's own picture of a map, at any whole size, gives back every cell as it is, even
// one holding a byte past the last tile, which the map draws as no tile.
TEST(PictureImport, TheEditorsOwnRenderChangesNothing)
{
    // No edit may put such a byte on a cell, but an image may hold one.
    Opened o(DemoOptions{Version::Or}, 0,
             [](QByteArray &bytes) { bytes[KnownMapOffset(Version::Or, 0) + 5 * MapColumns + 5] = char(0x30); });
    ASSERT_EQ(o.document.map()[5 * MapColumns + 5], MapCell{0x30});
    const QImage render = Render(o);
    for (const QImage &picture : {render, Enlarged(render, 1), Enlarged(render, 3)}) {
        const auto plan = Plan(o, picture, false);
        ASSERT_TRUE(std::holds_alternative<PictureImport>(plan)) << picture.width();
        EXPECT_EQ(std::get<PictureImport>(plan).cells, o.document.map());
        EXPECT_TRUE(std::get<PictureImport>(plan).newTiles.empty());
    }
    const TileSet tileset = BuiltTileset();
    MapPicture drawn;
    drawn.drawAll(o.document.map(), tileset);
    const auto plan = PlanPictureImport(o.document, drawn.image(), DocumentTilesetTiles(o.document, tileset), false);
    ASSERT_TRUE(std::holds_alternative<PictureImport>(plan));
    EXPECT_EQ(std::get<PictureImport>(plan).cells, o.document.map());

    EXPECT_EQ(std::get<int>(o.document.importPicture(std::get<PictureImport>(Plan(o, render, false)))), 0);
    EXPECT_EQ(o.document.history().count(), 0) << "no step";
}

// An emulator that widens the game's 5 bits otherwise (shifted, or scaled and rounded) shows
// the same stored colours.
TEST(PictureImport, ColoursMatchWhateverCurveWidenedThem)
{
    Opened o(DemoOptions{Version::Cristal});
    for (const auto &widen : std::vector<std::function<int(int)>>{[](int c) { return c << 3; },
                                                                  [](int c) { return (c * 255 + 15) / 31; }}) {
        QImage picture = Render(o);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const quint16 word = StoredColour(picture.pixel(x, y));
                picture.setPixel(x, y, qRgb(widen(word & 31), widen(word >> 5 & 31), widen(word >> 10 & 31)));
            }
        const auto plan = Plan(o, picture, false);
        ASSERT_TRUE(std::holds_alternative<PictureImport>(plan));
        EXPECT_EQ(std::get<PictureImport>(plan).cells, o.document.map());
    }
}

// Two cells swapped in the picture change those two cells, and saved, only their bytes.
TEST(PictureImport, SwappedCellsChangeExactlyTheirBytes)
{
    Opened o(DemoOptions{Version::Or});
    const int a = 3 * MapColumns + 9, b = SeaRow * MapColumns + SeaColumn;
    ASSERT_NE(o.document.map()[a], o.document.map()[b]);
    const QImage render = Render(o);
    QImage picture = render.copy();
    QPainter painter(&picture);
    painter.drawImage(CellRect(9, 3).topLeft(), render.copy(CellRect(SeaColumn, SeaRow)));
    painter.drawImage(CellRect(SeaColumn, SeaRow).topLeft(), render.copy(CellRect(9, 3)));
    painter.end();

    const auto changed = o.document.importPicture(std::get<PictureImport>(Plan(o, picture, false)));
    EXPECT_EQ(std::get<int>(changed), 2);
    EXPECT_EQ(o.document.history().count(), 1);
    EXPECT_TRUE(o.document.isModified());
    ASSERT_FALSE(o.document.save().error);
    const QByteArray saved = ReadFile(o.path);
    std::vector<qint64> differences;
    for (qint64 at = 0; at < saved.size(); ++at)
        if (saved[at] != o.original[at])
            differences.push_back(at);
    EXPECT_EQ(differences, (std::vector<qint64>{o.document.mapPos() + b, o.document.mapPos() + a}));
    EXPECT_EQ(quint8(saved[o.document.mapPos() + a]), quint8(o.original[o.document.mapPos() + b]));
}

// Where cells carry flips, a cell drawn mirrored takes its tile flipped.
TEST(PictureImport, AMirroredCellTakesItsTileFlipped)
{
    Opened o(DemoOptions{Version::Cristal, Language::English, false, false, true});
    // Land whose coast runs along its left and bottom sides: no tile is its mirror.
    const int column = 4, row = 9, cell = row * MapColumns + column;
    const MapCell before = o.document.map()[cell];
    QImage picture = Render(o);
    const QImage mirrored = picture.copy(CellRect(column, row)).mirrored(true, false);
    QPainter(&picture).drawImage(CellRect(column, row).topLeft(), mirrored);

    const auto plan = Plan(o, picture, false);
    ASSERT_TRUE(std::holds_alternative<PictureImport>(plan));
    EXPECT_EQ(std::get<PictureImport>(plan).cells[cell], (MapCell{before.tile, !before.flipX, before.flipY}));
    EXPECT_EQ(ChangedCells(o.document.map(), std::get<PictureImport>(plan).cells).size(), 1u);
}

// A pattern no tile draws is refused, naming the cell, unless new tiles are asked for: it then
// becomes the lowest tile no map uses, in a palette holding its colours, its copies (mirrored
// too, where cells carry flips) the same tile; the whole import is one step.
TEST(PictureImport, ANewPatternBecomesOneNewTileOnlyWhenAskedFor)
{
    Opened o(DemoOptions{Version::Cristal, Language::English, false, false, true});
    QImage picture = Render(o);
    const QRgb cream = o.colour(1, 0), green = o.colour(1, 1), blue = o.colour(1, 2);
    const auto pattern = [&](int x, int y) { return x == 0 ? blue : (x + y) % 2 ? green : cream; };
    PaintCell(picture, SeaColumn, SeaRow, pattern);
    PaintCell(picture, SeaColumn + 1, SeaRow, [&](int x, int y) { return pattern(7 - x, y); });

    const auto refused = Plan(o, picture, false);
    ASSERT_TRUE(std::holds_alternative<PictureProblem>(refused));
    EXPECT_EQ(std::get<PictureProblem>(refused),
              (PictureProblem{PictureProblemKind::CellsUnmatched, {2, SeaColumn, SeaRow, SeaColumn + 1, SeaRow}}));
    EXPECT_EQ(PictureProblemText(std::get<PictureProblem>(refused)),
              QStringLiteral("aucune tile ne dessine ces cases (colonne, ligne), 2 en tout : (2, 1), (3, 1)"));

    const auto plan = Plan(o, picture, true);
    ASSERT_TRUE(std::holds_alternative<PictureImport>(plan));
    const PictureImport &import = std::get<PictureImport>(plan);
    ASSERT_EQ(import.newTiles.size(), 1u);
    const NewTile made = import.newTiles[0];
    EXPECT_EQ(made.tile, 0x14) << "the lowest tile no map of the demo uses";
    EXPECT_EQ(made.palette, 1);
    EXPECT_EQ(made.shades[0], 2);
    EXPECT_EQ(made.shades[1], 1);
    EXPECT_EQ(made.shades[2], 0);
    EXPECT_EQ(import.cells[SeaRow * MapColumns + SeaColumn], (MapCell{0x14, false, false}));
    EXPECT_EQ(import.cells[SeaRow * MapColumns + SeaColumn + 1], (MapCell{0x14, true, false}));
    EXPECT_EQ(PictureImportText(CellsChanged(o.document, import), import.newTiles),
              QStringLiteral("Cases changées : 2 sur 360.\nNouvelles tiles, à la place des tiles $14 : aucune carte "
                             "de région ne s'en sert, mais un autre écran du jeu pourrait les montrer."));

    const MapGraphics before = o.graphics();
    EXPECT_EQ(std::get<int>(o.document.importPicture(import)), 2);
    EXPECT_EQ(o.document.history().count(), 1);
    EXPECT_EQ(TileShadesOf(o.graphics(), 0x14), made.shades);
    EXPECT_EQ(TilePalette(o.graphics().paletteMap, 0x14, o.graphics().paletteThreshold), 1);
    EXPECT_EQ(Plan(o, picture, false).index(), 0u) << "the picture now matches the tiles as they are";
    ASSERT_FALSE(o.document.save().error);
    const QByteArray saved = ReadFile(o.path);
    const auto reread = ReadMapGraphics({reinterpret_cast<const quint8 *>(saved.constData()), size_t(saved.size())});
    EXPECT_EQ(TileShadesOf(std::get<MapGraphics>(reread), 0x14), made.shades);
    o.document.history().undo();
    EXPECT_EQ(o.graphics().tileData, before.tileData);
    EXPECT_EQ(o.graphics().paletteMap, before.paletteMap);
    EXPECT_EQ(o.document.map()[SeaRow * MapColumns + SeaColumn].tile, quint8(tiles::Sea));
    EXPECT_TRUE(o.document.isModified()) << "the file holds the import now";

    // Another region's map takes the cells' part of the step away; its new tile stays, to undo.
    o.document.history().redo();
    ASSERT_TRUE(o.document.loadRegion(1));
    EXPECT_EQ(o.document.history().count(), 1);
    EXPECT_EQ(TileShadesOf(o.graphics(), 0x14), made.shades);
    o.document.history().undo();
    EXPECT_EQ(o.graphics().tileData, before.tileData);
}

// Pictures that cannot be imported say why: the first pixel or cell at fault, or what is missing.
TEST(PictureImport, RefusalsNameWhatIsWrong)
{
    Opened o(DemoOptions{Version::Or});
    const QImage render = Render(o);
    QImage twoColours = render.copy();
    twoColours.setPixel(5, 7, qRgb(255, 0, 255));
    QImage offPalette = render.copy();
    PaintCell(offPalette, 4, 6, [&](int x, int) { return x < 4 ? o.colour(1, 0) : qRgb(255, 0, 255); });
    QImage manyPatterns = render.copy();
    for (int cell = 0; cell < 5; ++cell)
        PaintCell(manyPatterns, cell, SeaRow, [&](int x, int y) { return x == cell && y == 0 ? o.colour(1, 1) : o.colour(1, 0); });

    const struct {
        const char *name;
        QImage picture;
        bool makeTiles;
        PictureProblem problem;
    } cases[] = {
        {"another size", render.copy(0, 0, 321, 288), false, {PictureProblemKind::WrongSize, {321, 288}}},
        {"a square of two colours", twoColours, false, {PictureProblemKind::SquareOfTwoColours, {5, 7, 4, 6, 2}}},
        {"a colour no palette holds", offPalette, true,
         {PictureProblemKind::NoPaletteHolds, {4, 6, qint64(o.colour(1, 0) & 0xFFFFFF), 0xFF00FF}}},
        {"more patterns than free tiles", manyPatterns, true, {PictureProblemKind::TooFewFreeTiles, {5, 4}}},
    };
    for (const auto &c : cases) {
        const auto plan = Plan(o, c.picture, c.makeTiles);
        ASSERT_TRUE(std::holds_alternative<PictureProblem>(plan)) << c.name;
        EXPECT_EQ(std::get<PictureProblem>(plan), c.problem) << c.name;
        EXPECT_FALSE(PictureProblemText(c.problem).isEmpty()) << c.name;
    }
    const TileSet tileset = BuiltTileset();
    const auto plan = PlanPictureImport(o.document, Enlarged(render, 1), DocumentTilesetTiles(o.document, tileset), true);
    EXPECT_EQ(std::get<PictureProblem>(plan), (PictureProblem{PictureProblemKind::WrongSizeForTileset, {160, 144}}));
    EXPECT_EQ(o.document.map(), Opened(DemoOptions{Version::Or}).document.map());
}
