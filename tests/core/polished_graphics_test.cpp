// The three-region Crystal hack's own graphics: 64 map tiles in its LZ variant, a palette map of
// eight palettes and palettes 1-7 read through its code; palette 0, which no code leads to, drawn
// in greys and never written; tile edits written back in the variant, and only when they fit.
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

// Members are initialised in the order they are declared, and path needs both dir and original, so
// dir and original must stay above it. The document is destroyed before the folder its file lies
// in.
struct Opened {
    QTemporaryDir dir;
    QByteArray original = PolishedImage();
    QString path = WriteFile(dir, QStringLiteral("polished.gbc"), original);
    Document document;

    Opened()
    {
        // EXPECT rather than ASSERT, since a fatal assertion returns from its function in a way a
        // constructor does not allow.
        EXPECT_TRUE(std::holds_alternative<Version>(document.open(path)));
        // The text streamed after the check is evaluated only when the check fails; otherwise
        // std::get would throw on graphics that were read well. A printed -1 means there was no
        // result at all.
        const auto *read = document.graphics();
        EXPECT_TRUE(read && std::holds_alternative<MapGraphics>(*read))
            << (read ? int(std::get<GraphicsProblem>(*read).kind) : -1);
    }
    // Usable only once the constructor's checks have held, as the result is dereferenced
    // unchecked. It gives the document's present state, so after an edit it shows the edited
    // graphics.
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
    // The palette map covers tiles 0 to 0x3F. The five tiles after them, 0x40 to 0x44, have no
    // entry and must come out as palette 0 instead of being looked up past the map's end.
    for (const Tile t : {Tile{0x30, 7}, Tile{0x3F, 7}, Tile{0x40, 0}, Tile{0x44, 0}})
        EXPECT_EQ(TilePalette(g.paletteMap, t.tile, g.paletteThreshold), t.palette) << t.tile;

    ASSERT_EQ(g.colourSets.size(), 1u) << "no girl's set";
    EXPECT_EQ(g.paletteCount(), 8);
    struct Colour {
        int palette, index;
        quint16 word;
    };
    // Colours are reached by set, then palette, then index.
    for (const Colour c : {Colour{1, 0, Word(31, 10, 10)}, Colour{4, 1, Word(7, 7, 22)}, Colour{7, 3, Word(4, 4, 4)}})
        EXPECT_EQ(g.colourSets[0][size_t(c.palette)][size_t(c.index)], c.word) << c.palette << "," << c.index;
    EXPECT_FALSE(g.coloursRead(0));
    EXPECT_TRUE(g.coloursRead(1));
    EXPECT_TRUE(g.coloursRead(7));
    EXPECT_FALSE(o.document.tileEditRefusal());
}

// Tile 63 and palette 7 are edited as any other; palette 0's colours are not the image's to change.
TEST(PolishedGraphics, EditsAreSavedInTheVariantAndPaletteZeroIsNeverWritten)
{
    Opened o;
    Document &document = o.document;
    EXPECT_FALSE(document.setColour(0, 0, 1, 0x1234)) << "palette 0 is not read";
    ASSERT_TRUE(document.setColour(0, 7, 1, 0x1234));
    ASSERT_TRUE(document.setTilePalette(0x3F, 2));
    // The stroke paints shade 3 from pixel 0 and goes on to pixel 9, which is read back below.
    ASSERT_TRUE(document.startTileStroke(0x3F, 0, 3));
    document.continueTileStroke(9);
    document.endTileStroke();
    // The image stores 69 tiles, but the limit for editing is tileCount, 64, so the first tile
    // past it is refused.
    EXPECT_FALSE(document.startTileStroke(0x40, 0, 3)) << "past the map's tiles";

    ASSERT_FALSE(document.save().error);
    const QByteArray saved = ReadFile(o.path);
    // Decoding the saved bytes again, instead of comparing streams, checks what the edit means
    // whatever way the encoder chose to pack it.
    EXPECT_EQ(DecodedTiles(saved, LzFlavour::Polished), o.graphics().tileData);
    EXPECT_EQ(TileShadesOf(o.graphics(), 0x3F)[9], 3);
    // Two tiles share a byte, the odd one in the high half: tile 0x3F is in byte 0x3F / 2 = 0x1F.
    EXPECT_EQ(quint8(saved[PolishedPaletteMap + 0x1F]) >> 4, 2);
    // The stored colours start at palette 1, so palette 7 is six palettes in, and colour 1 is 2
    // bytes further. The word is stored low byte first.
    const qint64 colour = PolishedColours + 6 * PaletteBytes + 2;
    EXPECT_EQ(quint8(saved[colour]) | quint8(saved[colour + 1]) << 8, 0x1234);
    EXPECT_EQ(saved.mid(PolishedColours - PaletteBytes, PaletteBytes), o.original.mid(PolishedColours - PaletteBytes, PaletteBytes))
        << "nothing is written where a palette 0 would lie";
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
        // Captures by value, because the returned function outlives this call's arguments. The
        // replacement has the length of what it replaces, so the other offsets into the image
        // still hold. With 0x10 added, the two copies name two different places.
        return [=](QByteArray &image) {
            const qint64 copy = code + 0x800;
            image.replace(copy, size, image.mid(code, size));
            image[copy + pointer] = char(image[copy + pointer] + 0x10);
        };
    };
    // A copied routine gives two matches that disagree, while one changed byte leaves none; each
    // must have its own reason. For the lookup, the palette routine is still found, but what it
    // calls is no longer recognised.
    const struct {
        const char *label;
        std::function<void(QByteArray &)> change;
        GraphicsProblemKind reason;
    } cases[] = {
        {"a second tile loader", copied(PolishedTileLoaderCode, 12, 4),
         GraphicsProblemKind::TileCodeNotOnePlace},
        {"the lookup rewritten", [](QByteArray &image) { image[PolishedPaletteLookup + 3] = 0; },
         GraphicsProblemKind::PaletteLookupNotCalled},
        {"no palette routine", [](QByteArray &image) { image[PolishedPaletteMapCode + 8] = 0; },
         GraphicsProblemKind::PaletteCodeMissing},
        {"a second colour routine", copied(PolishedColoursCode, 8, 1),
         GraphicsProblemKind::ColourCodeNotOnePlace},
        {"no colour routine", [](QByteArray &image) { image[PolishedColoursCode + 7] = 0x30; },
         GraphicsProblemKind::ColourCodeMissing},
    };
    // Each case starts from a fresh image, so that one change cannot hide the next.
    for (const auto &c : cases) {
        QByteArray image = PolishedImage();
        c.change(image);
        const auto read = ReadMapGraphics(Span(image));
        ASSERT_TRUE(std::holds_alternative<GraphicsProblem>(read)) << c.label;
        EXPECT_EQ(std::get<GraphicsProblem>(read), GraphicsProblem{c.reason}) << c.label;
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
