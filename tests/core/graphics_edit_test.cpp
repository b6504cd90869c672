// Edits of the image's own tiles, palette map and colours: each one step of the history, held
// in memory and written on save where the graphics were found, and only there; the tiles
// compressed again only when edited, and refused, writing nothing, when they no longer fit.
#include "demo/demo_graphics.h"
#include "demo/demo_rom.h"
#include "editor/document.h"
#include "editor/graphics_edits.h"
#include "rom/lz.h"
#include "tests/fixtures.h"
#include "wording/file_errors.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <random>

using namespace zol;

namespace {

// The offsets at which two images differ.
std::vector<qint64> Differences(const QByteArray &a, const QByteArray &b)
{
    std::vector<qint64> offsets;
    for (qint64 at = 0; at < std::min(a.size(), b.size()); ++at)
        if (a[at] != b[at])
            offsets.push_back(at);
    return offsets;
}

std::vector<quint8> DecodedTiles(const QByteArray &image)
{
    const auto *bytes = reinterpret_cast<const quint8 *>(image.constData());
    const auto decoded = DecompressLz(std::span(bytes + DemoTilesOffset, bytes + image.size()));
    return std::get<LzDecoded>(decoded).bytes;
}

struct Opened {
    QTemporaryDir dir;
    QString path;
    QByteArray original;
    Document document;

    explicit Opened(const DemoOptions &options)
    {
        original = MakeDemoRom(options);
        path = WriteFile(dir, QStringLiteral("demo.gbc"), original);
        EXPECT_TRUE(std::holds_alternative<Version>(document.open(path)));
        EXPECT_TRUE(document.readGraphics() && std::holds_alternative<MapGraphics>(*document.readGraphics()));
    }
    const MapGraphics &graphics() const { return *document.editableGraphics(); }
};

constexpr int Sea = 0x18;
// A tile of many details: the demo's stream is as short as it can be, and a tile made plainer
// still fits its room.
constexpr int Label = 0x28;

void PaintWholeTile(Document &document, int tile, int shade)
{
    ASSERT_TRUE(document.startTileStroke(tile, 0, shade));
    for (int pixel = 1; pixel < TilePixelsAcross * TilePixelsAcross; ++pixel)
        document.continueTileStroke(pixel);
    document.endTileStroke();
}

// Each kind of edit is one step, seen in the graphics at once, undone and redone; saved, it
// changes the image only where that part of the graphics lies.
TEST(GraphicsEdits, EachIsOneStepWrittenOnlyWhereItLies)
{
    Opened o(DemoOptions{Version::Cristal});
    Document &document = o.document;
    const MapGraphics before = o.graphics();

    PaintWholeTile(document, Label, 0);
    EXPECT_EQ(document.history().count(), 1);
    EXPECT_EQ(TileShadesOf(o.graphics(), Label), TileShades{});
    EXPECT_EQ(TileShadesOf(o.graphics(), Label + 1), TileShadesOf(before, Label + 1));

    ASSERT_TRUE(document.setTilePalette(Sea, 5));
    ASSERT_TRUE(document.setColour(1, 2, 3, 0x1234));
    EXPECT_EQ(document.history().count(), 3);
    EXPECT_EQ(TilePalette(o.graphics().paletteMap, Sea, o.graphics().paletteThreshold), 5);
    EXPECT_EQ(o.graphics().colourSets[1][2][3], 0x1234);

    document.history().undo();
    document.history().undo();
    document.history().undo();
    EXPECT_EQ(o.graphics().tileData, before.tileData);
    EXPECT_EQ(o.graphics().paletteMap, before.paletteMap);
    EXPECT_EQ(o.graphics().colourSets, before.colourSets);
    EXPECT_FALSE(document.isModified());
    for (int step = 0; step < 3; ++step)
        document.history().redo();
    EXPECT_TRUE(document.isModified());

    ASSERT_FALSE(document.save().error);
    const QByteArray saved = ReadFile(o.path);
    EXPECT_EQ(DecodedTiles(saved), o.graphics().tileData);
    for (const qint64 at : Differences(o.original, saved)) {
        const bool inStream = at >= DemoTilesOffset && at < DemoTilesOffset + before.tileStreamBytes;
        const bool paletteByte = at == DemoPaletteMapOffset + Sea / 2;
        const qint64 colour = DemoGirlColoursOffset + 2 * PaletteBytes + 2 * 3;
        EXPECT_TRUE(inStream || paletteByte || at == colour || at == colour + 1) << "offset " << std::hex << at;
    }
    EXPECT_EQ(quint8(saved[DemoPaletteMapOffset + Sea / 2]) >> 4, quint8(o.original[DemoPaletteMapOffset + Sea / 2]) >> 4)
        << "the odd tile next to the sea keeps its palette";
    EXPECT_EQ(quint8(saved[DemoPaletteMapOffset + Sea / 2]) & 0xF, 5);
    EXPECT_EQ(quint8(saved[DemoGirlColoursOffset + 2 * PaletteBytes + 6]) | quint8(saved[DemoGirlColoursOffset + 2 * PaletteBytes + 7]) << 8,
              0x1234);
}

// Only edited tiles are compressed again: a colour change leaves the stream's bytes as they
// were, and so do tiles painted then put back as they were read.
TEST(GraphicsEdits, TilesNotEditedKeepTheirStreamBytes)
{
    Opened o(DemoOptions{Version::Or});
    Document &document = o.document;
    const std::vector<quint8> stream(o.original.begin() + DemoTilesOffset,
                                     o.original.begin() + DemoTilesOffset + o.graphics().tileStreamBytes);
    ASSERT_TRUE(document.setColour(0, 1, 1, 0x7FFF));
    PaintWholeTile(document, Label, 0);
    ASSERT_FALSE(document.save().error) << "the painted tile is compressed again";
    document.history().undo();
    ASSERT_FALSE(document.save().error) << "and put back as it was read";
    const QByteArray saved = ReadFile(o.path);
    EXPECT_EQ(std::vector<quint8>(saved.begin() + DemoTilesOffset, saved.begin() + DemoTilesOffset + qsizetype(stream.size())),
              stream);
}

std::vector<TileShades> NoiseTiles()
{
    std::mt19937 random(27);
    std::vector<TileShades> tiles(TileCount);
    for (TileShades &tile : tiles)
        for (quint8 &shade : tile)
            shade = quint8(random() & 3);
    return tiles;
}

// An edit whose tiles still fit the room their stream had is saved in place; one that does not
// is refused before anything is written, saying by how much, and its edits stay to be saved.
TEST(GraphicsEdits, TilesAreSavedOnlyWhenTheyFitTheirRoom)
{
    Opened o(DemoOptions{Version::Argent});
    Document &document = o.document;
    PaintWholeTile(document, Label, 0);
    ASSERT_FALSE(document.save().error) << "a tile made plainer fits";
    const QByteArray fitted = ReadFile(o.path);
    EXPECT_EQ(DecodedTiles(fitted), o.graphics().tileData);

    ASSERT_TRUE(document.importTiles(NoiseTiles()));
    ASSERT_TRUE(document.setColour(0, 0, 0, 0x0421));
    const MapGraphics edited = o.graphics();
    const auto outcome = document.save();
    ASSERT_TRUE(outcome.error);
    EXPECT_TRUE(FileErrorText(*outcome.error).contains(QStringLiteral("les tiles compressées dépassent de ")))
        << FileErrorText(*outcome.error).toStdString();
    EXPECT_TRUE(FileErrorText(*outcome.error).contains(QStringLiteral(" octets les %1 ").arg(o.graphics().tileStreamBytes)));
    EXPECT_EQ(ReadFile(o.path), fitted) << "the file is unchanged, byte for byte";
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(o.graphics().tileData, edited.tileData);
    EXPECT_EQ(o.graphics().colourSets, edited.colourSets);
}

// The hack's stream holds more than the map's tiles: an edit keeps the rest, and its palette
// map is read and written at its own length.
TEST(GraphicsEdits, AHacksLongerStreamKeepsItsOtherGraphics)
{
    DemoOptions options{Version::Or};
    options.hackTiles = true;
    Opened o(options);
    Document &document = o.document;
    const MapGraphics before = o.graphics();
    EXPECT_EQ(before.tileData.size(), size_t(DemoHackTileCount * TileBytes));
    EXPECT_EQ(before.paletteMap.size(), size_t(64));
    EXPECT_EQ(TilePalette(before.paletteMap, DemoHackPaletteThreshold - 1, before.paletteThreshold),
              DemoHackExtraPalette);
    ASSERT_TRUE(document.startTileStroke(0, 0, 2));
    document.endTileStroke();
    ASSERT_TRUE(document.setTilePalette(47, 3));
    ASSERT_FALSE(document.save().error);
    const QByteArray saved = ReadFile(o.path);
    const std::vector<quint8> tiles = DecodedTiles(saved);
    ASSERT_EQ(tiles.size(), before.tileData.size());
    EXPECT_TRUE(std::equal(tiles.begin() + TileCount * TileBytes, tiles.end(), before.tileData.begin() + TileCount * TileBytes));
    EXPECT_EQ(tiles, o.graphics().tileData);
    EXPECT_EQ(quint8(saved[DemoPaletteMapOffset + 63]), quint8(o.original[DemoPaletteMapOffset + 63]));
}

// A tile stroke is seen as it is painted; the step it ends in tells of no change of its own.
TEST(GraphicsEdits, ATileStrokeIsPutOnce)
{
    Opened o(DemoOptions{Version::Or});
    QSignalSpy changed(&o.document, &Document::graphicsChanged);
    ASSERT_TRUE(o.document.startTileStroke(Sea, 0, 3));
    o.document.continueTileStroke(1);
    const std::vector<quint8> painted = o.graphics().tileData;
    o.document.endTileStroke();
    EXPECT_EQ(changed.size(), 2);
    o.document.history().undo();
    o.document.history().redo();
    EXPECT_EQ(changed.size(), 4);
    EXPECT_EQ(o.graphics().tileData, painted);
}

// Where the image's graphics lie may be written, each within its own bytes; nothing else is.
TEST(GraphicsEdits, TheImageTakesWritesOnlyWhereTheGraphicsLie)
{
    Opened o(DemoOptions{Version::Or});
    RomImage rom = o.document.rom();
    const quint8 bytes[2] = {1, 2};
    const qint64 mapEnd = DemoPaletteMapOffset + qint64(o.graphics().paletteMap.size());
    rom.allowGraphicsWrites(GraphicsPlaces(o.graphics()));
    EXPECT_TRUE(rom.write(DemoPaletteMapOffset, bytes));
    EXPECT_TRUE(rom.write(mapEnd - 2, bytes));
    EXPECT_FALSE(rom.write(mapEnd - 1, bytes)) << "straddling the palette map's end";
    EXPECT_FALSE(rom.write(DemoPaletteMapOffset - 1, bytes));
    EXPECT_TRUE(rom.write(DemoColoursOffset + ColourSetBytes - 2, bytes));
    EXPECT_FALSE(rom.write(DemoColoursOffset + ColourSetBytes - 1, bytes));
    EXPECT_TRUE(rom.write(DemoTilesOffset + o.graphics().tileStreamBytes - 2, bytes));
    EXPECT_FALSE(rom.write(DemoTilesOffset + o.graphics().tileStreamBytes - 1, bytes));
    rom.allowGraphicsWrites({});
    EXPECT_FALSE(rom.write(DemoPaletteMapOffset, bytes));
}

// A colour is stored as the game stores it, each channel rounded to the nearest of 32 steps.
TEST(GraphicsEdits, ColoursRoundToFiveBitsAChannel)
{
    struct Case {
        QRgb colour;
        quint16 word;
        const char *text;
    };
    const Case cases[] = {
        {qRgb(0, 0, 0), 0x0000, "#000000"},
        {qRgb(255, 255, 255), 0x7FFF, "#FFFFFF"},
        {qRgb(255, 0, 0), 0x001F, "#FF0000"},
        {qRgb(4, 0, 0), 0x0000, "#000000"},      // under half a step
        {qRgb(5, 0, 0), 0x0001, "#080000"},      // over half a step
        {qRgb(0, 132, 0), 0x0200, "#008400"},    // 16 of 31
        {qRgb(0, 0, 250), 0x7800, "#0000F7"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EncodeColour(c.colour), c.word) << c.text;
        EXPECT_EQ(ColourText(c.word), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(ParseColourText(QStringLiteral("#FF0000")), quint16(0x001F));
    EXPECT_EQ(ParseColourText(QStringLiteral("00ff00")), quint16(0x03E0));
    for (const char *bad : {"", "#FF00", "#GG0000", "#FF00001", "rouge"})
        EXPECT_FALSE(ParseColourText(QString::fromLatin1(bad))) << bad;
}

// Painting and choosing a palette are refused out of range, and for a read-only image.
TEST(GraphicsEdits, EditsOutOfRangeOrReadOnlyAreRefused)
{
    Opened o(DemoOptions{Version::Or});
    Document &document = o.document;
    EXPECT_FALSE(document.startTileStroke(48, 0, 1));
    EXPECT_FALSE(document.startTileStroke(0, 64, 1));
    EXPECT_FALSE(document.startTileStroke(0, 0, 4));
    EXPECT_FALSE(document.setTilePalette(0, 6));
    EXPECT_FALSE(document.setColour(1, 0, 0, 0)) << "Or has one colour set";
    EXPECT_EQ(document.history().count(), 0);

    Document readOnly;
    ASSERT_TRUE(std::holds_alternative<Version>(readOnly.open(o.path, OpenMode::ReadOnly)));
    ASSERT_TRUE(readOnly.readGraphics());
    EXPECT_FALSE(readOnly.startTileStroke(0, 0, 1));
    EXPECT_FALSE(readOnly.setTilePalette(0, 1));
    EXPECT_FALSE(readOnly.setColour(0, 0, 0, 0));
}

}  // namespace
