// zol_fuzz_seeds: writes the fuzz targets' first inputs, all made here or by the build:
// demo and test cartridge images (whole, cut short, unknown version, with a broken header),
// ".map" files of several lengths, the built "tileset.bmp" in other formats and with damaged
// headers, and town map graphics: LZ streams and a small image holding the code that loads
// them; data to compress: runs, noise past a literal's longest length, the demo's tiles; and
// area names in each character table, with breaks and characters the tables lack; and BPS
// patches of the BPS target's own source.

#include "editor/bmp_header.h"
#include "editor/image_tiles.h"
#include "editor/cell_clipboard.h"
#include "editor/town_map.h"
#include "fuzz/fuzz_bps_source.h"
#include "demo/demo_graphics.h"
#include "demo/demo_polished_stream.h"
#include "demo/demo_rom.h"
#include "demo/demo_sources.h"
#include "rom/sources/png_tiles.h"
#include "rom/code_pattern.h"
#include "rom/lz.h"
#include "rom/town_map_graphics.h"
#include "rom/area_text.h"
#include "rom/bps.h"
#include "rom/cartridge_header.h"
#include "tests/fixtures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <random>

using namespace zol;

namespace {

// Creates the target's directory under root, with any parents that do not exist yet, and returns a
// QDir already inside it. mkpath has to run before cd, because cd only enters a directory that
// exists.
QDir SeedDir(const QString &root, const char *target)
{
    QDir dir(root);
    dir.mkpath(QString::fromLatin1(target));
    dir.cd(QString::fromLatin1(target));
    return dir;
}

// True only when the file opened and every byte was written. WriteOnly empties an existing file
// first, so a second run replaces old seeds instead of appending to them. Empty bytes count as
// success and leave a file of length zero, as 0 written equals a size of 0.
bool Put(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void WriteRomSeeds(const QDir &dir)
{
    Put(dir, QStringLiteral("demo-or.gbc"), MakeDemoRom(Version::Or));
    Put(dir, QStringLiteral("demo-argent.gbc"), MakeDemoRom(Version::Argent));
    Put(dir, QStringLiteral("demo-cristal.gbc"), MakeDemoRom(Version::Cristal));
    Put(dir, QStringLiteral("test-cristal.gbc"), MakeTestRom('A'));
    Put(dir, QStringLiteral("unknown-version.gbc"), MakeTestRom('B'));
    // Images that end before the version byte, inside a map, inside the location table.
    Put(dir, QStringLiteral("empty.gbc"), QByteArray());
    // An image of n bytes ends at offset n - 1, so this one stops just short of the version byte
    // and the next one has it as its last byte.
    Put(dir, QStringLiteral("before-version.gbc"), MakeTestRom('G', VersionByteOffset));
    Put(dir, QStringLiteral("header-only.gbc"), MakeTestRom('G', VersionByteOffset + 1));
    Put(dir, QStringLiteral("inside-kanto.gbc"), MakeTestRom('S', OrKantoMap + MapBytes / 2));
    Put(dir, QStringLiteral("inside-locations.gbc"), MakeTestRom('G', OrLocationTable + 44));
    Put(dir, QStringLiteral("cristal-before-table.gbc"), MakeTestRom('A', CristalLocationTable + 2));
    Put(dir, QStringLiteral("demo-argent-english-moved.gbc"), MakeDemoRom({Version::Argent, Language::English, true}));
    // A whole image cut short of the size its header declares, and one whose header checksum fails.
    Put(dir, QStringLiteral("cut-short.gbc"), MakeTestRom('G').left(600 * 1024));
    QByteArray badChecksum = MakeTestRom('G');
    // Adding one changes the byte whatever its value was, and FF wraps to 00. The sum is an int,
    // hence the cast back to char.
    badChecksum[HeaderChecksumOffset] = char(badChecksum[HeaderChecksumOffset] + 1);
    Put(dir, QStringLiteral("bad-checksum.gbc"), badChecksum);
}

// Images whose tables the code finds, in several languages and places, and names alone.
void WriteTableSeeds(const QDir &dir)
{
    Put(dir, QStringLiteral("demo-or.gbc"), MakeDemoRom(Version::Or));
    Put(dir, QStringLiteral("demo-cristal-spanish-moved.gbc"), MakeDemoRom({Version::Cristal, Language::Spanish, true}));
    Put(dir, QStringLiteral("demo-or-german.gbc"), MakeDemoRom({Version::Or, Language::German}));
    Put(dir, QStringLiteral("test-or.gbc"), MakeTestRom('G'));
    // The name is written and encoded in the same language, so its characters are looked up in the
    // table meant for them. The file is the encoded name alone, with no image around it.
    Put(dir, QStringLiteral("name-english.bin"), EncodeAreaName(DemoAreaName(Language::English, 7), Language::English));
    Put(dir, QStringLiteral("name-italian.bin"), EncodeAreaName(DemoAreaName(Language::Italian, 7), Language::Italian));
}

// Cuts the Johto map out of a demo image once and derives the other files from it, so they differ
// from a good map in length or in a single byte and in nothing else.
void WriteMapSeeds(const QDir &dir)
{
    const auto rom = MakeDemoRom(Version::Or);
    const QByteArray map = rom.mid(KnownMapOffset(Version::Or, Johto), MapBytes);
    Put(dir, QStringLiteral("empty.map"), QByteArray());
    Put(dir, QStringLiteral("one.map"), map.left(1));
    Put(dir, QStringLiteral("short.map"), map.left(MapBytes - 1));
    Put(dir, QStringLiteral("johto.map"), map);
    Put(dir, QStringLiteral("long.map"), map + map);
    // Puts the end byte at index 100. mid(101) leaves out the byte it replaces, so the map keeps
    // its full length and only its content is wrong.
    Put(dir, QStringLiteral("end-byte.map"), map.left(100) + char(MapEndByte) + map.mid(101));
}

// Returns a copy of the file with one header number overwritten, low byte first as BMP stores it:
// 4800 is 0x12C0 and becomes C0 12 00 00. The array is taken by value, so the caller's bytes stay
// as they were and calls can be nested to change two fields. The field must lie wholly inside the
// file.
QByteArray WithField(QByteArray bmp, qsizetype field, qint32 value)
{
    // The bit count is a 16-bit field with the compression field right after it. Four bytes
    // written here would overwrite the start of that one.
    const int bytes = field == bmp::BitsField ? 2 : 4;
    // The cast to unsigned gives negative values their two's complement bytes, so -1 is written as
    // FF FF FF FF.
    for (int i = 0; i < bytes; ++i)
        bmp[field + i] = char((quint32(value) >> (8 * i)) & 0xFF);
    return bmp;
}

QByteArray Encoded(const QImage &picture, const char *format)
{
    // The buffer writes straight into this array, so the array is declared first and outlives it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

QByteArray AsBmp(const QImage &image)
{
    return Encoded(image, "BMP");
}

// Returns false before writing anything when the file cannot be opened or Qt cannot decode it as a
// BMP. Seeds in other formats are encoded again from the decoded picture; seeds with damaged
// headers are made from the file's own bytes, so everything but the changed field stays valid.
bool WriteTilesetSeeds(const QDir &dir, const QString &tilesetPath)
{
    QFile file(tilesetPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bmp = file.readAll();
    const QImage picture = QImage::fromData(bmp, "BMP");
    if (picture.isNull())
        return false;
    Put(dir, QStringLiteral("tileset.bmp"), bmp);
    Put(dir, QStringLiteral("indexed8.bmp"), AsBmp(picture.convertToFormat(QImage::Format_Indexed8)));
    Put(dir, QStringLiteral("mono.bmp"), AsBmp(picture.convertToFormat(QImage::Format_Mono)));
    Put(dir, QStringLiteral("argb32.bmp"), AsBmp(picture.convertToFormat(QImage::Format_ARGB32)));
    Put(dir, QStringLiteral("one-tile.bmp"), AsBmp(picture.copy(0, 0, TileSize, TileSize)));
    Put(dir, QStringLiteral("wider.bmp"), AsBmp(picture.scaled(300, 50)));
    Put(dir, QStringLiteral("header-only.bmp"), bmp.left(bmp::InfoHeadersSize));
    // Three bytes a pixel. A tile is a multiple of eight pixels wide, so a row's byte count is
    // already a multiple of four and needs no padding. The data stops after ten rows while the
    // header still declares the full height.
    Put(dir, QStringLiteral("ten-rows.bmp"), bmp.left(bmp::InfoHeadersSize + 10 * TilesetWidth * 3));
    // A negative height is how a BMP says that its rows run from the top down. The pixel bytes are
    // not reordered to match.
    Put(dir, QStringLiteral("top-down.bmp"), WithField(bmp, bmp::HeightField, -TilesetHeight));
    Put(dir, QStringLiteral("too-tall.bmp"), WithField(bmp, bmp::HeightField, 4800));
    Put(dir, QStringLiteral("too-wide.bmp"), WithField(bmp, bmp::WidthField, 100000));
    Put(dir, QStringLiteral("pixels-past-end.bmp"), WithField(bmp, bmp::PixelOffsetField, 0xFFFF));
    // Compression 1 is run-length coding for 8-bit pixels, 2 for 4-bit pixels, and 3 means colour
    // masks. Each is paired with a depth it is allowed for, so a decoder does not stop at a
    // mismatch of the two fields but goes on to the data, which is still plain pixels.
    Put(dir, QStringLiteral("rle8.bmp"), WithField(WithField(bmp, bmp::BitsField, 8), bmp::CompressionField, 1));
    Put(dir, QStringLiteral("rle4.bmp"), WithField(WithField(bmp, bmp::BitsField, 4), bmp::CompressionField, 2));
    Put(dir, QStringLiteral("bitfields16.bmp"), WithField(WithField(bmp, bmp::BitsField, 16), bmp::CompressionField, 3));
    // The header now claims four bytes a pixel over data that holds three, so the rows it promises
    // need a third more bytes than the file has.
    Put(dir, QStringLiteral("bits32.bmp"), WithField(bmp, bmp::BitsField, 32));
    // A colour count only matters with a palette, hence the depth of 8. The -1 reads as 4294967295
    // when taken as unsigned, where 8 bits can address 256 colours.
    Put(dir, QStringLiteral("many-colours.bmp"), WithField(WithField(bmp, bmp::BitsField, 8), bmp::ColoursUsedField, -1));
    // The core header keeps width and height in 16-bit fields, so declaring its size makes a
    // decoder read the same bytes at other positions.
    Put(dir, QStringLiteral("core-header.bmp"), WithField(bmp, bmp::HeaderSizeField, bmp::CoreHeaderSize));
    Put(dir, QStringLiteral("v5-header.bmp"), WithField(bmp, bmp::HeaderSizeField, 124));
    return true;
}

// The demo Cristal image's graphics and their code moved into one 32 KiB image, bank 1.
QByteArray SmallGraphicsImage(const QByteArray &demo, qint64 streamSize)
{
    // The places do not overlap: each piece of code or table is shorter than the gap to the next.
    // The stream comes last because its length varies. It has 0x8000 - 0x4200 = 15872 bytes of
    // room, and a longer one would grow the image.
    constexpr qint64 Loader = 0x4000, PaletteCode = 0x4040, PaletteMap = 0x4080, ColourCode = 0x40C0;
    constexpr qint64 Colours = 0x4100, GirlColours = 0x4140, Stream = 0x4200;
    QByteArray image(0x8000, 0);
    // Overwrites as many bytes as it copies, so the image keeps its length and nothing placed
    // earlier shifts.
    const auto move = [&](qint64 from, qint64 to, qint64 size) { image.replace(to, size, demo.mid(from, size)); };
    // Writes a target as the CPU sees it: its offset within its bank, moved into the window for
    // switchable banks, low byte first. With 16 KiB banks and the window at 0x4000, target 0x4200
    // gives 0x0200 + 0x4000 and is stored as 00 42.
    const auto point = [&](qint64 at, qint64 target) {
        const int pointer = BankWindowStart + int(target % BankSize);
        image[at] = char(pointer & 0xFF);
        image[at + 1] = char(pointer >> 8);
    };
    move(DemoTileLoaderOffset, Loader, 13);
    // Pointers are set after the code is moved, since the move brings along the operands that
    // match the demo's own layout and would overwrite anything set before.
    point(Loader + TileLoaderPointer, Stream);
    // The tile loader is the one piece that also gets a bank number here. The palette map and the
    // colours are reached by a pointer alone and sit in the same bank as the code that names them.
    image[Loader + TileLoaderBank] = char(BankOf(Stream));
    move(DemoPaletteMapCodeOffset, PaletteCode, 20);
    point(PaletteCode + PaletteMapPointer, PaletteMap);
    move(DemoPaletteMapOffset, PaletteMap, 24);
    move(DemoColoursCodeOffset, ColourCode, 21);
    point(ColourCode + CristalColoursPointer, Colours);
    point(ColourCode + CristalGirlColoursPointer, GirlColours);
    move(DemoColoursOffset, Colours, 48);
    move(DemoGirlColoursOffset, GirlColours, 48);
    move(DemoTilesOffset, Stream, streamSize);
    return image;
}

void WriteImageTilesSeeds(const QDir &dir)
{
    const QByteArray demo = MakeDemoRom(Version::Cristal);
    const qint64 streamSize = demo.indexOf(QByteArray(16, 0), DemoTilesOffset) - DemoTilesOffset;
    const QByteArray stream = demo.mid(DemoTilesOffset, streamSize);
    Put(dir, QStringLiteral("demo-stream.lz"), stream);
    Put(dir, QStringLiteral("cut-stream.lz"), stream.left(stream.size() / 2));
    Put(dir, QStringLiteral("long-in-long.lz"), QByteArray("\x00\x01\xFC\x00\xFF", 5));
    Put(dir, QStringLiteral("copy-before-start.lz"), QByteArray("\x00\x01\xC3\x80\xFF", 5));
    Put(dir, QStringLiteral("small-image.gbc"), SmallGraphicsImage(demo, streamSize));
    Put(dir, QStringLiteral("demo-or.gbc"), MakeDemoRom(Version::Or));
    DemoOptions polished{Version::Cristal, Language::English};
    polished.polished = true;
    Put(dir, QStringLiteral("demo-polished.gbc"), MakeDemoRom(polished));
}

// Seeds the generator with the size, and the standard fixes mt19937's output, so a given size
// yields the same bytes on every build and platform. Keeping the low eight bits avoids the
// library's distributions, whose results may differ between implementations.
QByteArray Noise(int size)
{
    std::mt19937 random(size);
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(random() & 0xFF));
    return bytes;
}

// The demo's tiles as the "tiles" command writes them, and the same picture broken the ways an
// import refuses.
void WriteImportTilesSeeds(const QDir &dir)
{
    const auto read = ReadImageTiles(MakeDemoRom(Version::Cristal), 0);
    const QImage sheet = TileSheetOf(TileSet(std::get<ImageTiles>(read).tiles));
    Put(dir, QStringLiteral("sheet.png"), Encoded(sheet, "PNG"));
    Put(dir, QStringLiteral("sheet.bmp"), Encoded(sheet, "BMP"));
    QImage offPalette = sheet;
    offPalette.setPixel(100, 30, qRgb(1, 2, 3));
    Put(dir, QStringLiteral("off-palette.png"), Encoded(offPalette, "PNG"));
    Put(dir, QStringLiteral("too-small.png"), Encoded(sheet.copy(0, 0, 200, 48), "PNG"));
    Put(dir, QStringLiteral("indexed.png"), Encoded(sheet.convertToFormat(QImage::Format_Indexed8), "PNG"));
}

// A map of every tile of the demo with three regions, some flipped, drawn with its own tiles: at the game's size, at x 2 and x 3, in BMP,
// with a square of two colours, and of a size of neither kind.
void WriteImportPictureSeeds(const QDir &dir)
{
    const QByteArray demo = MakeDemoRom(DemoOptions{Version::Cristal, Language::English, false, false, true});
    const auto tiles = ReadImageTiles(demo, 0);
    MapPicture picture;
    MapCells cells{};
    for (int cell = 0; cell < MapBytes; ++cell)
        cells[cell] = MapCell{quint8(cell % 64), cell % 3 == 1, cell % 5 == 2};
    picture.drawAll(cells, TileSet(std::get<ImageTiles>(tiles).tiles));
    const QImage x2 = picture.image();
    const QImage x1 = x2.scaled(x2.size() / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    Put(dir, QStringLiteral("x1.png"), Encoded(x1, "PNG"));
    Put(dir, QStringLiteral("x2.png"), Encoded(x2, "PNG"));
    Put(dir, QStringLiteral("x3.bmp"), Encoded(x1.scaled(x1.size() * 3), "BMP"));
    QImage twoColours = x2;
    twoColours.setPixel(33, 17, qRgb(1, 2, 3));
    Put(dir, QStringLiteral("two-colours.png"), Encoded(twoColours, "PNG"));
    Put(dir, QStringLiteral("wrong-size.png"), Encoded(x2.copy(0, 0, 320, 290), "PNG"));
}

void WriteLzRoundTripSeeds(const QDir &dir)
{
    const QByteArray demo = MakeDemoRom(Version::Or);
    const auto *image = reinterpret_cast<const quint8 *>(demo.constData());
    // The stream's length is not known beforehand, so the decoder is handed everything up to the
    // end of the image. The consumed count it returns then cuts out just the stream further down.
    const auto decoded = DecompressLz(std::span(image + DemoTilesOffset, size_t(demo.size() - DemoTilesOffset)));
    const auto &tiles = std::get<LzDecoded>(decoded);
    Put(dir, QStringLiteral("demo-tiles.bin"), QByteArray(reinterpret_cast<const char *>(tiles.bytes.data()),
                                                          qsizetype(tiles.bytes.size())));
    Put(dir, QStringLiteral("demo-stream.lz"), demo.mid(DemoTilesOffset, tiles.consumed));
    Put(dir, QStringLiteral("empty.bin"), QByteArray());
    Put(dir, QStringLiteral("one-byte.bin"), QByteArray(1, '\x42'));
    // 33 and 1025 are one more than 32 and 1024, the numbers of values that five and ten bits can
    // hold. The last five bytes repeat a pair and stop halfway through it. The zeros come from a
    // count, as a zero inside the string would end it.
    Put(dir, QStringLiteral("runs.bin"), QByteArray(33, '\x55') + QByteArray(1025, '\0') + QByteArray("\x12\x34\x12\x34\x12"));
    Put(dir, QStringLiteral("noise-1025.bin"), Noise(1025));
    Put(dir, QStringLiteral("noise-4096.bin"), Noise(LzMaxOutput));
    const std::vector<quint8> variant = PolishedGraphicsStream(tiles.bytes);
    Put(dir, QStringLiteral("variant-stream.lz"),
        QByteArray(reinterpret_cast<const char *>(variant.data()), qsizetype(variant.size())));
    // Clearing the upper half of each byte leaves sixteen possible values, in no regular order.
    QByteArray nibbles = Noise(600);
    for (char &byte : nibbles)
        byte = char(byte & 0x0F);
    Put(dir, QStringLiteral("nibbles.bin"), nibbles);
}

// A language's index in the name encoder's list, then the name in UTF-8.
void WriteNameEncoderSeeds(const QDir &dir)
{
    // Each row becomes one file: a single byte for the language, then the text up to its
    // terminator. "missing.bin" pairs the English index with Spanish letters, and "empty.bin" is
    // one byte long, with an index above those of the other rows and no text.
    const struct {
        const char *file;
        char language;
        const char *name;
    } names[] = {
        {"french.bin", 0, "Ville¯d'Azur·Chênes"}, {"english.bin", 1, "Bill's¯House 10!"},
        {"german.bin", 2, "Straße¯Ü"},            {"italian.bin", 3, "Città·Ò 9"},
        {"spanish.bin", 4, "¿Área·'s?"},          {"missing.bin", 1, "Ñandú"},
        {"sources.bin", 0, "NEW<BSP>BARK@"},      {"empty.bin", 5, ""},
    };
    for (const auto &name : names)
        Put(dir, QString::fromLatin1(name.file), QByteArray(1, name.language) + QByteArray(name.name));
}

// Patches of the fuzz target's source: unchanged, a few bytes changed, grown, shrunk, moved
// and made of nothing; one damaged.
void WriteBpsSeeds(const QDir &dir)
{
    const QByteArray source = FuzzBpsSource();
    const auto span = [](const QByteArray &bytes) {
        return std::span(reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size()));
    };
    QByteArray changed = source;
    changed[10] = 'x';
    changed[3000] = 'y';
    const struct {
        const char *file;
        QByteArray target;
    } targets[] = {
        {"same.bps", source},
        {"changed.bps", changed},
        {"grown.bps", source + QByteArray(3000, char(0xFF))},
        {"shrunk.bps", source.left(1000)},
        {"moved.bps", source.mid(2000) + source.left(2000)},
        {"empty.bps", {}},
    };
    for (const auto &target : targets)
        Put(dir, QString::fromLatin1(target.file), EncodeBps(span(source), span(target.target)));
    QByteArray damaged = EncodeBps(span(source), span(changed));
    damaged[8] = char(damaged[8] ^ 0x40);
    Put(dir, QStringLiteral("damaged.bps"), damaged);
}

}  // namespace

// A demo disassembly's files in both syntaxes, whole and damaged, for the readers of sources.
void WriteSourceSeeds(const QDir &lines, const QDir &charmaps, const QDir &sheets, const QDir &colours)
{
    for (const SourceSyntax syntax : {SourceSyntax::Modern, SourceSyntax::Old}) {
        const QString prefix = syntax == SourceSyntax::Modern ? QStringLiteral("modern-") : QStringLiteral("old-");
        const auto files = DemoSourceFiles(DemoOptions{Version::Cristal}, syntax);
        const QByteArray &landmarks = files.at(QStringLiteral("data/maps/landmarks.asm"));
        Put(lines, prefix + QStringLiteral("landmarks.asm"), landmarks);
        Put(lines, prefix + QStringLiteral("landmarks-cut.asm"), landmarks.left(landmarks.size() / 2));
        Put(lines, prefix + QStringLiteral("palette-map.asm"), files.at(QStringLiteral("gfx/pokegear/town_map_palette_map.asm")));
        Put(lines, prefix + QStringLiteral("constants.asm"), files.at(QStringLiteral("constants/landmark_constants.asm")));
        Put(lines, prefix + QStringLiteral("name-routine.asm"), files.at(QStringLiteral("engine/overworld/landmarks.asm")));
        const QString charmap = syntax == SourceSyntax::Modern ? QStringLiteral("constants/charmap.asm") : QStringLiteral("charmap.asm");
        Put(charmaps, prefix + QStringLiteral("charmap.asm"), files.at(charmap) + "Bourg<BSP>Geon¯l'Île");
        Put(colours, prefix + QStringLiteral("pokegear_f.pal"), files.at(QStringLiteral("gfx/pokegear/pokegear_f.pal")));
    }
    Put(lines, QStringLiteral("quotes.asm"), QByteArrayLiteral("Landmarks:\n\tlandmark 1, 2, \"a;b\n\tlandmark \"x\\\", y\", 3, L\r\n"));
    Put(charmaps, QStringLiteral("escapes.asm"), QByteArrayLiteral("\tcharmap \"\\\"\", $01\n\tcharmap \"ab\", $02, $03\n\tcharmap \"\", $04\n\"ab"));
    Put(colours, QStringLiteral("several.pal"), QByteArrayLiteral("\tRGB 31,31,31, 00,00,00\n\tRGB 32, 0, 0\n"));
    Put(colours, QStringLiteral("monochrome.pal"), QByteArrayLiteral("if !DEF(MONOCHROME)\n\tRGB 1, 2, 3\nendc\n"));
    const QByteArray sheet = DemoSourceFiles(DemoOptions{Version::Or}, SourceSyntax::Modern).at(QStringLiteral("gfx/pokegear/town_map.png"));
    Put(sheets, QStringLiteral("grey2.png"), sheet);
    Put(sheets, QStringLiteral("cut.png"), sheet.left(sheet.size() - 20));
    QImage picture;
    picture.loadFromData(sheet, "PNG");
    Put(sheets, QStringLiteral("rgba8.png"), Encoded(picture.convertToFormat(QImage::Format_RGBA8888), "PNG"));
    Put(sheets, QStringLiteral("grey8.png"), Encoded(picture.convertToFormat(QImage::Format_Grayscale8), "PNG"));
    Put(sheets, QStringLiteral("tall.png"), Encoded(picture.copy(0, 0, 128, 64), "PNG"));
    Put(sheets, QStringLiteral("indexed.png"), Encoded(picture.convertToFormat(QImage::Format_Indexed8), "PNG"));
}

// Blocks of cells as the clipboard holds them: the program's data and tilemap text, whole,
// ragged, too large and in the ways hackers write bytes.
void WriteClipboardSeeds(const QDir &dir)
{
    // Three by two, so six cells. The last three carry the flip combinations with at least one
    // flag set.
    const CellBlock block{3, 2, {MapCell{0x00}, MapCell{0x1A}, MapCell{0x2F}, MapCell{0x05, true, false},
                                 MapCell{0x05, false, true}, MapCell{0x3E, true, true}}};
    Put(dir, QStringLiteral("block.data"), BlockData(block));
    Put(dir, QStringLiteral("block.txt"), BlockText(block, CellFormat::TileAndFlips).toUtf8());
    // Mixes two spellings of hexadecimal with Windows line ends and closes with a blank line.
    Put(dir, QStringLiteral("tilemap.txt"), QByteArrayLiteral("$01, $02, $03\r\n0x04, 0x05, 0x06\r\n\r\n"));
    Put(dir, QStringLiteral("ragged.txt"), QByteArrayLiteral("01 02\n03\n"));
    // Each cell's text ends in a space, so every row has one left over before its line break.
    QByteArray wholeMap;
    for (int row = 0; row < MapRows; ++row)
        wholeMap += QByteArray("2F ").repeated(MapColumns) + '\n';
    Put(dir, QStringLiteral("whole-map.txt"), wholeMap);
    Put(dir, QStringLiteral("too-wide.data"), QByteArrayLiteral("\x15\x01"));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zol_fuzz_seeds <tileset.bmp> <seed directory>\n");
        return 2;
    }
    const QString tilesetPath = QString::fromLocal8Bit(argv[1]);
    const QString root = QString::fromLocal8Bit(argv[2]);
    WriteRomSeeds(SeedDir(root, "fuzz_open_rom"));
    WriteMapSeeds(SeedDir(root, "fuzz_import_map"));
    WriteImageTilesSeeds(SeedDir(root, "fuzz_image_tiles"));
    WriteTableSeeds(SeedDir(root, "fuzz_find_tables"));
    WriteLzRoundTripSeeds(SeedDir(root, "fuzz_lz_round_trip"));
    WriteNameEncoderSeeds(SeedDir(root, "fuzz_name_encoder"));
    WriteImportTilesSeeds(SeedDir(root, "fuzz_import_tiles"));
    WriteClipboardSeeds(SeedDir(root, "fuzz_clipboard"));
    WriteBpsSeeds(SeedDir(root, "fuzz_bps"));
    WriteImportPictureSeeds(SeedDir(root, "fuzz_import_picture"));
    WriteSourceSeeds(SeedDir(root, "fuzz_source_lines"), SeedDir(root, "fuzz_charmap"), SeedDir(root, "fuzz_tile_sheet"),
                     SeedDir(root, "fuzz_colour_lines"));
    if (!WriteTilesetSeeds(SeedDir(root, "fuzz_tileset"), tilesetPath)) {
        std::fprintf(stderr, "%s: not a readable BMP\n", argv[1]);
        return 1;
    }
    return 0;
}
