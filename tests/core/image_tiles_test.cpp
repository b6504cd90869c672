// The town map's tiles, palettes and colours read from the image: each decoding step against
// hand-made bytes, the code that points at them found or refused, and the demo images drawn.
#include "demo/demo_graphics.h"
#include "demo/demo_rom.h"
#include "editor/image_tiles.h"
#include "rom/lz.h"
#include "rom/town_map_graphics.h"
#include "rom/town_tiles.h"
#include "tests/fixtures.h"
#include "wording/graphics_reasons.h"

#include <gtest/gtest.h>

#include <QHash>
#include <filesystem>

namespace {

using namespace zol;

// The span points into `bytes` without copying, so it holds only while that array lives and stays
// unchanged. The cast is needed because QByteArray stores char while the readers take quint8.
std::span<const quint8> Span(const QByteArray &bytes)
{
    return {reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size())};
}

TEST(TileDecoding, EachGamePixelIsATwoByTwoSquare)
{
    // Shades run eight to a row, so index 8 starts row 1. Those not set here stay 0 and take
    // palette[0].
    TileShades shades{};
    shades[1] = 2;  // row 0, column 1
    shades[8] = 3;  // row 1, column 0
    const std::array<QRgb, 4> palette{qRgb(1, 1, 1), qRgb(2, 2, 2), qRgb(3, 3, 3), qRgb(4, 4, 4)};
    const QImage tile = DrawTile(shades, palette);
    ASSERT_EQ(tile.size(), QSize(TileSize, TileSize));
    ASSERT_EQ(tile.format(), QImage::Format_RGB32);
    // Column 1 becomes x 2 and 3, row 0 becomes y 0 and 1, so these four pixels carry shade 2.
    for (const QPoint p : {QPoint(2, 0), QPoint(3, 0), QPoint(2, 1), QPoint(3, 1)})
        EXPECT_EQ(tile.pixel(p), palette[2]);
    // Two opposite corners of the square for row 1, column 0, which spans x 0-1 and y 2-3.
    for (const QPoint p : {QPoint(0, 2), QPoint(1, 3)})
        EXPECT_EQ(tile.pixel(p), palette[3]);
    // x 4 is the first pixel to the right of the square, so a shade drawn too wide shows here.
    EXPECT_EQ(tile.pixel(4, 0), palette[0]);
    EXPECT_EQ(tile.pixel(15, 15), palette[0]);
}

// Two tiles share a byte: tile n reads map[n / 2], from the low nibble when n is even and the high
// one when it is odd. Byte $53 thus gives 3 to tile 2 and 5 to tile 3.
TEST(PaletteMap, EvenTilesInTheLowNibbleUpToTheThreshold)
{
    const quint8 map[] = {0x21, 0x53, 0x8F};
    EXPECT_EQ(TilePalette(map, 0, 0x60), 1);
    EXPECT_EQ(TilePalette(map, 1, 0x60), 2);
    EXPECT_EQ(TilePalette(map, 2, 0x60), 3);
    EXPECT_EQ(TilePalette(map, 3, 0x60), 5);
    EXPECT_EQ(TilePalette(map, 4, 0x60), 7);  // three bits of the nibble only
    // The high nibble of $8F is 8, whose low three bits are 0.
    EXPECT_EQ(TilePalette(map, 5, 0x60), 0);
    // The threshold is the first tile number that no longer reads the map: tile 3 gets palette 0
    // here although its nibble still says 5.
    EXPECT_EQ(TilePalette(map, 3, 3), 0);
    // One byte serves two tiles, rounded up: $60 is 96 tiles in 48 bytes, $7F is 127 tiles in 64,
    // and 5 tiles need 3.
    EXPECT_EQ(PaletteMapBytesNeeded(0x60), 48);
    EXPECT_EQ(PaletteMapBytesNeeded(0x7F), 64);
    EXPECT_EQ(PaletteMapBytesNeeded(5), 3);
}

// Red sits in bits 0-4, green in 5-9 and blue in 10-14. A channel c widens to (c << 3) | (c >> 2),
// which repeats its top bits at the bottom, so that 31 reaches 255 and 0 stays 0.
TEST(Colours, FiveBitChannelsWidenedToEight)
{
    EXPECT_EQ(DecodeColour(0x7FFF), qRgb(255, 255, 255));
    EXPECT_EQ(DecodeColour(0x001F), qRgb(255, 0, 0));
    EXPECT_EQ(DecodeColour(0x03E0), qRgb(0, 255, 0));
    EXPECT_EQ(DecodeColour(0x7C00), qRgb(0, 0, 255));
    EXPECT_EQ(DecodeColour(1 | 2 << 5 | 3 << 10), qRgb(8, 16, 24));
    // 21 widens to 168 + 5 = 173 and 4 to 32 + 1 = 33; channels below 4 gain nothing from the
    // second term.
    EXPECT_EQ(DecodeColour(21 | 4 << 5), qRgb(173, 33, 0));
    EXPECT_EQ(DecodeColour(0x8000), qRgb(0, 0, 0));  // bit 15 is no colour
}

// Copies `size` bytes of the image at `from` to `to`, as code moved by a hack.
void CopyCode(QByteArray &rom, qint64 from, qint64 to, int size)
{
    // mid() takes its own copy before the write, and both ranges have the same length, so no other
    // offset of the image moves.
    rom.replace(to, size, rom.mid(from, size));
}

void Blank(QByteArray &rom, qint64 at, int size)
{
    // Zeros of the same length replace the code, which keeps what follows at its offset.
    rom.replace(at, size, QByteArray(size, 0));
}

// One string holds the whole outcome, places or refusal, so a case compares either in the same
// way.
QString FoundOrWhy(const QByteArray &rom)
{
    const auto found = FindTownMapGraphics(Span(rom));
    if (const auto *reason = std::get_if<GraphicsProblem>(&found))
        return GraphicsProblemText(*reason);
    const auto &p = std::get<TownMapGraphicsPlaces>(found);
    // Places and the threshold are in base 16, the tile count in decimal. A dash marks absent girl
    // colours, so losing or gaining them changes the string.
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(p.tiles, 0, 16)
        .arg(p.tileCount)
        .arg(p.paletteMap, 0, 16)
        .arg(p.paletteThreshold, 0, 16)
        .arg(p.colours, 0, 16)
        .arg(p.girlColours ? QString::number(*p.girlColours, 16) : QStringLiteral("-"));
}

constexpr int TileLoaderSize = 13;
constexpr int SecondLoaderSize = 20;
constexpr qint64 Elsewhere = 0x93C00;  // in the same bank as the demo's loaders

TEST(GraphicsFinder, FindsWhatTheDemoCodePointsAt)
{
    // Read as 48 tiles at $F8000, a palette map at $93880 for tiles below $60, and colours at
    // $B640. The Cristal image adds the girl's colours at $B680.
    EXPECT_EQ(FoundOrWhy(MakeDemoRom(Version::Or)), QStringLiteral("f8000 48 93880 60 b640 -"));
    EXPECT_EQ(FoundOrWhy(MakeDemoRom(Version::Cristal)), QStringLiteral("f8000 48 93880 60 b640 b680"));
}

// Each case repeats, alters or blanks code in a copy of one demo image. The expected string is
// either the places that the remaining code agrees on or the reason for refusing them.
TEST(GraphicsFinder, LoadersCountWhenTheyAgree)
{
    const QByteArray demo = MakeDemoRom(Version::Argent);
    const QString found = FoundOrWhy(demo);
    struct Case {
        const char *name;
        std::function<void(QByteArray &)> change;
        QString expected;
    };
    const QString notOnePlace = QStringLiteral("le code qui charge les tiles de la carte ne désigne pas un seul endroit");
    const Case cases[] = {
        {"loaded twice from the same place", [](QByteArray &r) { CopyCode(r, DemoTileLoaderOffset, Elsewhere, TileLoaderSize); }, found},
        {"loaded twice from two places",
         [](QByteArray &r) {
             CopyCode(r, DemoTileLoaderOffset, Elsewhere, TileLoaderSize);
             // $F8000 starts a bank, so the original pointer's low byte is $00. With $10 the copy
             // names a place 16 bytes further on, and two places are refused.
             r[Elsewhere + TileLoaderPointer] = char(0x10);
         },
         notOnePlace},
        {"two loaders asking different counts of the same stream",
         [](QByteArray &r) {
             CopyCode(r, DemoTileLoaderOffset, Elsewhere, TileLoaderSize);
             // The place is unchanged and the larger count is kept: 96 here against 48 in the
             // first loader.
             r[Elsewhere + TileLoaderCount] = char(96);
         },
         QStringLiteral("f8000 96 93880 60 b640 -")},
        {"second loader alone", [](QByteArray &r) { Blank(r, DemoTileLoaderOffset, TileLoaderSize); }, found},
        {"first loader alone, loading more", [](QByteArray &r) {
             // Without the second loader, the first one's count decides: $60 is 96 tiles.
             Blank(r, DemoSecondTileLoaderOffset, SecondLoaderSize);
             r[DemoTileLoaderOffset + TileLoaderCount] = char(0x60);
         },
         QStringLiteral("f8000 96 93880 60 b640 -")},
        {"loaders disagreeing on the bank", [](QByteArray &r) { r[DemoSecondTileLoaderOffset + SecondTileLoaderBank] = char(0x3D); },
         QStringLiteral("les deux codes qui chargent les tiles de la carte ne désignent pas le même endroit")},
        {"pointer outside the bank window", [](QByteArray &r) { r[DemoTileLoaderOffset + TileLoaderPointer + 1] = char(0x20); }, notOnePlace},
        {"fewer than 48 tiles", [](QByteArray &r) { r[DemoTileLoaderOffset + TileLoaderCount] = char(0x2F); },
         QStringLiteral("le code ne charge que 47 tiles de la carte sur 48")},
        {"no loader", [](QByteArray &r) {
             // Both loaders have to go, since either one is enough alone, as two cases above show.
             Blank(r, DemoTileLoaderOffset, TileLoaderSize);
             Blank(r, DemoSecondTileLoaderOffset, SecondLoaderSize);
         },
         QStringLiteral("le code qui charge les tiles de la carte est introuvable")},
        {"no palette map code", [](QByteArray &r) { Blank(r, DemoPaletteMapCodeOffset, 20); },
         QStringLiteral("le code qui lit les palettes des tiles est introuvable")},
        {"no colour code", [](QByteArray &r) { Blank(r, DemoColoursCodeOffset, 20); },
         QStringLiteral("le code qui charge les couleurs de la carte est introuvable")},
        {"colour code of both families", [&](QByteArray &r) {
             const QByteArray cristal = MakeDemoRom(Version::Cristal);
             // The image keeps its own family's colour code and gains Cristal's at $B700. The
             // finder prefers neither and refuses.
             r.replace(0xB700, 21, cristal.mid(DemoColoursCodeOffset, 21));
         },
         QStringLiteral("le code qui charge les couleurs de la carte est celui de Cristal et celui d'Or et Argent")},
    };
    for (const Case &c : cases) {
        // Each case edits its own copy, so its change does not reach the next one.
        QByteArray rom = demo;
        c.change(rom);
        EXPECT_EQ(FoundOrWhy(rom), c.expected) << c.name;
    }
}

TEST(GraphicsFinder, AnImageWithoutTheCodeHasNoTiles)
{
    const auto read = ReadImageTiles(MakeTestRom('A'), 0);
    ASSERT_TRUE(std::holds_alternative<GraphicsProblem>(read));
    EXPECT_EQ(std::get<GraphicsProblem>(read), GraphicsProblem{GraphicsProblemKind::TileCodeMissing});
}

QImage TilesetTile(int number)
{
    // The sheet is looked for beside the test program, whatever the working directory. The link
    // under /proc ties this to Linux.
    const auto directory = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Being static, the sheet is loaded on the first call and shared by later ones.
    static const QImage sheet(QString::fromStdString((directory / "tileset.bmp").string()), "BMP");
    // Tiles are numbered left to right, then down: the remainder gives the column and the quotient
    // the row.
    return sheet.copy((number % TilesetColumns) * TileSize, (number / TilesetColumns) * TileSize, TileSize, TileSize);
}

// Channels are 0 to 31 in red, green, blue order. They are widened here without DecodeColour, so a
// mistake there does not slip into the expected colour.
QRgb GameColour(const int (&channels)[3])
{
    const auto widen = [](int c) { return (c << 3) | (c >> 2); };
    return qRgb(widen(channels[0]), widen(channels[1]), widen(channels[2]));
}

// Two pictures with the same shapes: where one's pixels are alike, so are the other's.
bool SameShapes(const QImage &a, const QImage &b)
{
    // Both directions are needed. If `a` had red and blue where `b` is plain green, aToB alone
    // would accept it; bToA fails when green meets its second colour.
    QHash<QRgb, QRgb> aToB, bToA;
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // value() falls back to the colour just read, so a pair met for the first time passes
            // and is then recorded.
            if (aToB.value(p, q) != q || bToA.value(q, p) != p)
                return false;
            aToB.insert(p, q);
            bToA.insert(q, p);
        }
    return true;
}

std::variant<ImageTiles, GraphicsProblem> Read(const QByteArray &rom, bool girl = false)
{
    return ReadImageTiles(rom, girl ? 1 : 0);
}

TEST(ImageTiles, DemoImagesDrawTheTilesetShapesInTheirOwnColours)
{
    struct Case {
        Version version;
        bool girlWanted;
        bool hasGirl;
        const int (&sea)[3];
    };
    const Case cases[] = {{Version::Or, false, false, DemoSea},
                          {Version::Argent, true, false, DemoSea},
                          {Version::Cristal, false, true, DemoSea},
                          {Version::Cristal, true, true, DemoGirlSea}};
    for (const Case &c : cases) {
        const auto read = Read(MakeDemoRom(c.version), c.girlWanted);
        ASSERT_TRUE(std::holds_alternative<ImageTiles>(read)) << GraphicsProblemText(std::get<GraphicsProblem>(read)).toStdString();
        const ImageTiles &tiles = std::get<ImageTiles>(read);
        EXPECT_EQ(tiles.colourSetCount, c.hasGirl ? 2 : 1);
        for (int tile = 0; tile < TileCount; ++tile)
            EXPECT_TRUE(SameShapes(tiles.tiles[tile], TilesetTile(tile))) << "tile " << tile;
        EXPECT_EQ(tiles.tiles[tiles::Sea].pixel(0, 0), GameColour(c.sea));
        EXPECT_NE(tiles.tiles[tiles::Sea].pixel(0, 0), TilesetTile(tiles::Sea).pixel(0, 0));
    }
}

TEST(ImageTiles, DataTheDecoderRefusesIsNotDrawn)
{
    const QByteArray demo = MakeDemoRom(Version::Cristal);
    struct Case {
        const char *name;
        QByteArray bytes;
        qint64 at;
        GraphicsProblem reason;
    };
    // These refusals carry no numbers, only the decoder's own error.
    const auto notDecoded = [](LzError error) { return GraphicsProblem{GraphicsProblemKind::TilesNotDecoded, {}, error}; };
    // The 47 tiles come from one long zero run: $EE $EF gives ($2EF + 1) = 752 bytes, 16 for each
    // tile. In the "no end" case each pair of zero bytes is a one-byte literal, so output grows
    // until the limit stops it. Palette map byte 3 covers tiles 6 and 7, and $60 puts the 6 in the
    // high nibble, hence tile 7.
    const Case cases[] = {
        {"another LZ's command", QByteArray("\xFC\x00\xFF", 3), DemoTilesOffset, notDecoded(LzError::LongInLong)},
        {"a copy from the future", QByteArray("\x80\x00\x05\xFF", 4), DemoTilesOffset, notDecoded(LzError::SourceNotWritten)},
        {"47 tiles", QByteArray("\xEE\xEF\xFF", 3), DemoTilesOffset, {GraphicsProblemKind::TooFewTilesDecoded, {47, 48}}},
        {"no end", QByteArray(DemoRomSize - DemoTilesOffset, '\x00'), DemoTilesOffset, notDecoded(LzError::OutputTooLong)},
        {"palette 6", QByteArray("\x60", 1), DemoPaletteMapOffset + 3, {GraphicsProblemKind::MissingPalette, {7, 6}}},
    };
    for (const Case &c : cases) {
        QByteArray rom = demo;
        rom.replace(c.at, c.bytes.size(), c.bytes);
        const auto read = Read(rom);
        ASSERT_TRUE(std::holds_alternative<GraphicsProblem>(read)) << c.name;
        EXPECT_EQ(std::get<GraphicsProblem>(read), c.reason) << c.name;
    }
}

TEST(ImageTiles, PlacesPastTheImagesEndAreRefused)
{
    QByteArray rom = MakeDemoRom(Version::Or);
    rom.truncate(DemoTilesOffset + 40);  // the image ends inside the compressed tiles
    const auto read = Read(rom);
    ASSERT_TRUE(std::holds_alternative<GraphicsProblem>(read));
    // The palette map and colours lie before the cut and are still found, so it is the stream that
    // runs out.
    EXPECT_EQ(std::get<GraphicsProblem>(read), (GraphicsProblem{GraphicsProblemKind::TilesNotDecoded, {}, LzError::InputEnded}));
}

TEST(ImageTiles, TileSetHoldsTheImagesTiles)
{
    const auto read = Read(MakeDemoRom(Version::Or));
    // This refers into `read`, which must outlive it. The name does not hide the namespace in
    // tiles::Sea, because a name before :: is looked up among namespaces and types.
    const auto &tiles = std::get<ImageTiles>(read).tiles;
    const TileSet set(tiles);
    EXPECT_TRUE(set.isLoaded());
    EXPECT_EQ(set.tile(tiles::Sea), tiles[tiles::Sea]);
    // Tiles are numbered from 0, so 48 is the first number past the image's 48 tiles.
    EXPECT_EQ(set.tile(48), UnknownTile());
    const QImage sheet = TileSheetOf(set);
    EXPECT_EQ(sheet.size(), QSize(TilesetWidth, TilesetHeight));
    // The sea is expected in column 8 of the sheet's second row, so this checks the layout as well
    // as the pixels.
    EXPECT_EQ(sheet.copy(8 * TileSize, 1 * TileSize, TileSize, TileSize), tiles[tiles::Sea]);
}

}  // namespace
