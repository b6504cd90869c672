// The three-region Crystal hack's own graphics: 64 map tiles in its LZ variant, a palette map of
// eight palettes, palettes 1-7 and palette 0 of each player gender read through its code; tile
// edits written back in the variant, and only when they fit.
#include "demo/demo_polished_graphics.h"
#include "demo/demo_polished_stream.h"
#include "demo/demo_rom.h"
#include "editor/document.h"
#include "editor/graphics_edits.h"
#include "rom/lz.h"
#include "rom/lz_encode.h"
#include "tests/fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace zol;

namespace {

QByteArray PolishedImage()
{
    DemoOptions options{Version::Cristal, Language::English};
    options.polished = true;
    return MakeDemoRom(options);
}

// The stream's length is not known here, so the span runs to the image's end and the decoder stops
// by itself. If decoding fails, std::get throws, which fails the calling test.
std::vector<quint8> DecodedTiles(const QByteArray &image, LzFlavour flavour)
{
    const auto *bytes = reinterpret_cast<const quint8 *>(image.constData());
    const auto decoded = DecompressLz(std::span(bytes + PolishedTiles, bytes + image.size()), flavour);
    return std::get<LzDecoded>(decoded).bytes;
}

// Packs a colour with 5 bits per channel, red lowest: (7, 7, 22) gives 7 + 224 + 22528 = 0x58E7.
// Channels must be within 0 to 31, as a larger one would spill into the next.
quint16 Word(int red, int green, int blue)
{
    return quint16(red | green << 5 | blue << 10);
}

quint16 WordAt(const QByteArray &image, qint64 at)
{
    return quint16(quint8(image[at]) | quint8(image[at + 1]) << 8);
}

struct Opened {
    QTemporaryDir dir;
    QByteArray original = PolishedImage();
    QString path = WriteFile(dir, QStringLiteral("polished.gbc"), original);
    Document document;

    Opened()
    {
        EXPECT_TRUE(std::holds_alternative<Version>(document.open(path)));
        const auto *read = document.readGraphics();
        EXPECT_TRUE(read && std::holds_alternative<MapGraphics>(*read))
            << (read ? int(std::get<GraphicsProblem>(*read).kind) : -1);
    }
    const MapGraphics &graphics() const { return *document.editableGraphics(); }
};

TEST(PolishedGraphics, AreReadThroughTheHacksCode)
{
    const Opened o;
    const MapGraphics &g = o.graphics();
    EXPECT_EQ(g.tileFlavour, LzFlavour::Polished);
    EXPECT_EQ(g.tileCount, 64);
    EXPECT_EQ(g.tileData, PolishedDemoTileBytes()) << "69 tiles, decoded with the variant";
    EXPECT_EQ(g.tileStreamBytes, qsizetype(PolishedGraphicsStream(PolishedDemoTileBytes()).size()));
    const QByteArray map = PolishedDemoPaletteMap();
    EXPECT_EQ(g.paletteMap, std::vector<quint8>(map.begin(), map.end()));
    struct Tile {
        int tile, palette;
    };
    for (const Tile t : {Tile{0x30, 7}, Tile{0x3F, 7}, Tile{0x40, 0}, Tile{0x44, 0}})
        EXPECT_EQ(TilePalette(g.paletteMap, t.tile, g.paletteThreshold), t.palette) << t.tile;

    ASSERT_EQ(g.colourSets.size(), 4u) << "boy, girl, non-binary and beta";
    EXPECT_EQ(g.paletteCount(), 8);
    struct Colour {
        int palette, index;
        quint16 word;
    };
    for (const Colour c : {Colour{1, 0, Word(31, 10, 10)}, Colour{4, 1, Word(7, 7, 22)}, Colour{7, 3, Word(4, 4, 4)}})
        EXPECT_EQ(g.colourSets[0][size_t(c.palette)][size_t(c.index)], c.word) << c.palette << "," << c.index;
    for (int set = 0; set < 4; ++set) {
        for (int index = 0; index < ColoursPerPalette; ++index)
            EXPECT_EQ(g.colourSets[size_t(set)][0][size_t(index)], WordAt(o.original, PolishedGenderPalettes + set * PaletteBytes + 2 * index))
                << set << "," << index;
        EXPECT_EQ(g.ownPalette(set, 0), true) << "palette 0 is the gender's own";
        for (int palette = 1; palette < 8; ++palette) {
            EXPECT_EQ(g.colourSets[size_t(set)][size_t(palette)], g.colourSets[0][size_t(palette)]) << set << "," << palette;
            EXPECT_EQ(g.ownPalette(set, palette), set == 0) << "palettes 1-7 are shared";
        }
    }
    EXPECT_NE(g.colourSets[0][0], g.colourSets[1][0]);
    EXPECT_FALSE(o.document.tileEditRefusal());
}

// Tile 63 and palette 7 are edited as any other; palette 0 in its gender's entry only, palettes
// 1-7 for every gender at once.
TEST(PolishedGraphics, EditsAreSavedInTheVariantAndPaletteZeroInItsGendersEntry)
{
    Opened o;
    Document &document = o.document;
    ASSERT_TRUE(document.setColour(2, 0, 1, 0x4321));
    EXPECT_EQ(o.graphics().colourSets[2][0][1], 0x4321);
    EXPECT_NE(o.graphics().colourSets[0][0][1], 0x4321) << "the boy's palette 0 is its own";
    ASSERT_TRUE(document.setColour(3, 7, 1, 0x1234));
    for (int set = 0; set < 4; ++set)
        EXPECT_EQ(o.graphics().colourSets[size_t(set)][7][1], 0x1234) << "palette 7 is every gender's";
    ASSERT_TRUE(document.setTilePalette(0x3F, 2));
    ASSERT_TRUE(document.startTileStroke(0x3F, 0, 3));
    document.continueTileStroke(9);
    document.endTileStroke();
    EXPECT_FALSE(document.startTileStroke(0x40, 0, 3)) << "past the map's tiles";

    ASSERT_FALSE(document.save().error);
    const QByteArray saved = ReadFile(o.path);
    EXPECT_EQ(DecodedTiles(saved, LzFlavour::Polished), o.graphics().tileData);
    EXPECT_EQ(TileShadesOf(o.graphics(), 0x3F)[9], 3);
    EXPECT_EQ(quint8(saved[PolishedPaletteMap + 0x1F]) >> 4, 2);
    EXPECT_EQ(WordAt(saved, PolishedColours + 6 * PaletteBytes + 2), 0x1234);
    EXPECT_EQ(WordAt(saved, PolishedGenderPalettes + 2 * PaletteBytes + 2), 0x4321);
    QByteArray expected = o.original;
    expected.replace(PolishedColours + 6 * PaletteBytes + 2, 2, saved.mid(PolishedColours + 6 * PaletteBytes + 2, 2));
    expected.replace(PolishedGenderPalettes + 2 * PaletteBytes + 2, 2, saved.mid(PolishedGenderPalettes + 2 * PaletteBytes + 2, 2));
    EXPECT_EQ(saved.mid(PolishedColours - PaletteBytes, 12 * PaletteBytes), expected.mid(PolishedColours - PaletteBytes, 12 * PaletteBytes))
        << "only the two colours change around the tables";
}

// Each gender's set draws the tiles of palette 0 in its own colours, the others alike.
TEST(PolishedGraphics, PaletteZeroTilesAreDrawnInTheGendersColours)
{
    const Opened o;
    const MapGraphics &g = o.graphics();
    const auto first = DrawImageTiles(g, 0);
    ASSERT_TRUE(std::holds_alternative<ImageTiles>(first));
    int paletteZeroTiles = 0;
    for (int set = 0; set < 4; ++set) {
        const auto drawn = DrawImageTiles(g, set);
        ASSERT_TRUE(std::holds_alternative<ImageTiles>(drawn));
        for (int tile = 0; tile < g.tileCount; ++tile) {
            const QImage &picture = std::get<ImageTiles>(drawn).tiles[size_t(tile)];
            const int palette = TilePalette(g.paletteMap, tile, g.paletteThreshold);
            const int shade = TileShadesOf(g, tile)[0];
            EXPECT_EQ(picture.pixel(0, 0), DecodeColour(WordAt(o.original, palette == 0
                                                                       ? PolishedGenderPalettes + set * PaletteBytes + 2 * shade
                                                                       : PolishedColours + (palette - 1) * PaletteBytes + 2 * shade)))
                << set << ", tile " << tile;
            paletteZeroTiles += set == 0 && palette == 0;
        }
    }
    EXPECT_GT(paletteZeroTiles, 0);
}

std::span<const quint8> Span(const QByteArray &bytes)
{
    return {reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size())};
}

// The hack's code found, but not as it should be: the graphics are refused, saying why.
TEST(PolishedGraphics, AreRefusedWhenTheirCodeDoesNotLeadToOnePlace)
{
    // A copy of a piece of code elsewhere in its bank, its pointer's low byte changed.
    const auto copied = [](qint64 code, int size, int pointer) {
        return [=](QByteArray &image) {
            const qint64 copy = code + 0x800;
            image.replace(copy, size, image.mid(code, size));
            image[copy + pointer] = char(image[copy + pointer] + 0x10);
        };
    };
    const qint64 lastColour = PolishedGenderPalettes + 3 * PaletteBytes + 6;
    const struct {
        const char *label;
        std::function<void(QByteArray &)> change;
        GraphicsProblem reason;
    } cases[] = {
        {"a second tile loader", copied(PolishedTileLoaderCode, 12, 4),
         {GraphicsProblemKind::TileCodeNotOnePlace}},
        {"the lookup rewritten", [](QByteArray &image) { image[PolishedPaletteLookup + 3] = 0; },
         {GraphicsProblemKind::PaletteLookupNotCalled}},
        {"no palette routine", [](QByteArray &image) { image[PolishedPaletteMapCode + 8] = 0; },
         {GraphicsProblemKind::PaletteCodeMissing}},
        {"a second colour routine", copied(PolishedColoursCode, 30, 1),
         {GraphicsProblemKind::ColourCodeNotOnePlace}},
        {"a second colour routine with another palette 0", copied(PolishedColoursCode, 30, 18),
         {GraphicsProblemKind::ColourCodeNotOnePlace}},
        {"no colour routine", [](QByteArray &image) { image[PolishedColoursCode + 7] = 0x30; },
         {GraphicsProblemKind::ColourCodeMissing}},
        {"no palette 0 after palettes 1-7", [](QByteArray &image) { image[PolishedColoursCode + 14] = 0; },
         {GraphicsProblemKind::ColourCodeMissing}},
        {"palette 0's table across its bank's end",
         [](QByteArray &image) {
             image[PolishedColoursCode + 18] = char(0xF0);
             image[PolishedColoursCode + 21] = char(0x7F);
         },
         {GraphicsProblemKind::GenderPalettesOutsideBank}},
        {"a colour of palette 0 with its 16th bit",
         [=](QByteArray &image) { image[lastColour + 1] = char(image[lastColour + 1] | 0x80); },
         GraphicsProblem{GraphicsProblemKind::ColourNotValid,
                         {lastColour, WordAt(PolishedImage(), lastColour) | 0x8000}}},
    };
    for (const auto &c : cases) {
        QByteArray image = PolishedImage();
        c.change(image);
        const auto read = ReadMapGraphics(Span(image));
        ASSERT_TRUE(std::holds_alternative<GraphicsProblem>(read)) << c.label;
        EXPECT_EQ(std::get<GraphicsProblem>(read), c.reason) << c.label;
    }
}

// The fixed seed gives the same tiles on each run, and the mask keeps shades within 0 to 3.
std::vector<TileShades> NoiseTiles(int count)
{
    std::mt19937 random(28);
    std::vector<TileShades> tiles(static_cast<size_t>(count));
    for (TileShades &tile : tiles)
        for (quint8 &shade : tile)
            shade = quint8(random() & 3);
    return tiles;
}

// Random shades leave LZ almost nothing to repeat, so the encoded tiles outgrow the stream they
// must replace. The import itself is accepted; the length is judged on saving, before the file is
// touched.
TEST(PolishedGraphics, TilesThatDoNotFitAreRefusedWritingNothing)
{
    Opened o;
    ASSERT_TRUE(o.document.importTiles(NoiseTiles(64)));
    const auto outcome = o.document.save();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->problem, FileProblem::TilesTooLong);
    // The second number is the room available; value() gives 0 instead of asserting if the list is
    // shorter.
    EXPECT_EQ(outcome.error->numbers.value(1), o.graphics().tileStreamBytes);
    EXPECT_EQ(ReadFile(o.path), o.original);
}

// The demo's stream has bytes to spare over ours; a stream shorter than ours, whose tiles even
// unedited ours would not fit, leaves the tiles as they are.
TEST(PolishedGraphics, TilesAreNotEditableWhenEvenTheUneditedOnesDoNotFit)
{
    const Opened o;
    // A copy, so that the stream's length can be set at will without touching the document.
    MapGraphics graphics = o.graphics();
    const qsizetype shortest = qsizetype(CompressLz(graphics.tileData, LzFlavour::Polished).size());
    graphics.tileStreamBytes = shortest;
    // A stream of exactly the needed length is enough; with 3 bytes less, the refusal gives the 3
    // missing bytes, then the room there is.
    EXPECT_FALSE(TileEditRefusal(graphics));
    graphics.tileStreamBytes = shortest - 3;
    EXPECT_EQ(TileEditRefusal(graphics), (GraphicsProblem{GraphicsProblemKind::TilesCannotFit, {3, shortest - 3}}));
}

}  // namespace
