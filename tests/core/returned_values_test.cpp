// What the core returns when it refuses: the kind of refusal and its arguments, which the
// wording then puts into sentences.
#include "demo/demo_graphics.h"
#include "demo/demo_rom.h"
#include "editor/document.h"
#include "editor/image_tiles.h"
#include "editor/landmarks_file.h"
#include "editor/map_file.h"
#include "editor/name_check.h"
#include "editor/tile_sheet_import.h"
#include "editor/tileset.h"
#include "rom/cartridge_header.h"
#include "rom/file_io.h"
#include "rom/rom_file.h"
#include "tests/fixtures.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

using namespace zol;

namespace {

// A view into the array, valid only while the array lives unchanged.
std::span<const quint8> Span(const QByteArray &bytes)
{
    return {reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size())};
}

TEST(ReturnedValues, EachFileRefusalNamesItsProblemAndArguments)
{
    QTemporaryDir dir;
    const QString image = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    const QString missing = dir.filePath(QStringLiteral("none.map"));
    QByteArray endByte(MapBytes, '\0');
    endByte[42] = char(0xFF);
    QByteArray highTile(MapBytes, '\0');
    highTile[7] = char(0x35);
    const QString landmarks = WriteFile(dir, QStringLiteral("landmarks.asm"), QByteArrayLiteral("; nothing\n"));
    const QString wideLandmark = WriteFile(
        dir, QStringLiteral("wide.asm"), QByteArrayLiteral("\tlandmark 250, 10, A\n").repeated(95));
    const auto imported = [](const QString &path) -> std::optional<FileError> {
        MapBlock block{};
        const auto read = ImportMap(path, block, CellFormat::Tile);
        if (const auto *error = std::get_if<FileError>(&read))
            return *error;
        return std::nullopt;
    };
    const auto opened = [&](const QString &path) -> std::optional<FileError> {
        const auto read = OpenRom(path);
        if (const auto *error = std::get_if<FileError>(&read))
            return *error;
        return std::nullopt;
    };
    const struct {
        const char *what;
        std::function<std::optional<FileError>()> refuse;
        FileError expected;
    } cases[] = {
        {"a missing file", [&] { return opened(missing); }, {FileError::Action::Read, missing, FileProblem::Missing}},
        {"a folder", [&] { return opened(dir.path()); }, {FileError::Action::Read, dir.path(), FileProblem::NotRegular}},
        {"a file too large",
         [&] { return std::get<FileError>(ReadWholeFile(image, 1000)); },
         {FileError::Action::Read, image, FileProblem::TooLarge, {}, {1000}}},
        {"the open image replaced", [&] { return CheckReplaceable(image, image); },
         {FileError::Action::Write, image, FileProblem::OpenImage}},
        {"a map holding $FF", [&] { return imported(WriteFile(dir, QStringLiteral("end.map"), endByte)); },
         {FileError::Action::Read, dir.filePath(QStringLiteral("end.map")), FileProblem::MapEndInMap, {}, {42}}},
        {"a map naming a tile past the last",
         [&] { return imported(WriteFile(dir, QStringLiteral("high.map"), highTile)); },
         {FileError::Action::Read, dir.filePath(QStringLiteral("high.map")), FileProblem::MapTileMissing, {},
          {7, 0x35, 0x35, TileCount}}},
        {"a tileset that is no BMP",
         [&] { return TileSet().load(WriteFile(dir, QStringLiteral("t.bmp"), QByteArrayLiteral("BM"))); },
         {FileError::Action::Read, dir.filePath(QStringLiteral("t.bmp")), FileProblem::NotBmp}},
        {"landmarks without a landmark",
         [&] {
             return std::get<FileError>(ReadLandmarkLocations(std::get<RomImage>(OpenRom(image)).format(), landmarks));
         },
         {FileError::Action::Read, landmarks, FileProblem::NoLandmark, {}, {95}}},
        {"a landmark out of range, on its line",
         [&] {
             return std::get<FileError>(ReadLandmarkLocations(std::get<RomImage>(OpenRom(image)).format(), wideLandmark));
         },
         {FileError::Action::Read, wideLandmark, FileProblem::LandmarkOutOfRange, {}, {8, 258, 16, 26}, 1}},
    };
    for (const auto &c : cases) {
        const auto refusal = c.refuse();
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(refusal->action, c.expected.action) << c.what;
        EXPECT_EQ(refusal->file, c.expected.file) << c.what;
        EXPECT_EQ(refusal->problem, c.expected.problem) << c.what;
        EXPECT_EQ(refusal->numbers, c.expected.numbers) << c.what;
        EXPECT_EQ(refusal->line, c.expected.line) << c.what;
    }
}

TEST(ReturnedValues, AnImageRefusedSaysWhatItsHeaderOrTablesLack)
{
    const QByteArray word = QByteArrayLiteral("hello");
    // Five bytes cannot hold a header, and the refusal gives both the length found and the length
    // needed. The expected reason is wrapped in an InvalidRom so that both sides have the type of
    // its why member.
    EXPECT_EQ(std::get<InvalidRom>(LayoutOf(Span(word))).why,
              (InvalidRom{HeaderProblem{HeaderProblem::Kind::ShorterThanHeader, 5, HeaderEnd}}.why));
    QByteArray english = MakeTestRom('G');
    english[LanguageByteOffset] = 'E';  // no code, and no French offsets to fall back on
    // The header is written again after the language byte has changed, so that the refusal comes
    // from the tables and not from the header.
    WriteGameBoyHeader(english);
    EXPECT_EQ(std::get<InvalidRom>(LayoutOf(Span(english))).why,
              (InvalidRom{TablesNotFound{TownMapTable::Maps, TablesProblem::CodeMissing}}.why));
}

TEST(ReturnedValues, ARefusedNameSaysWhichCharacterWhereOrHowManyBytes)
{
    QTemporaryDir dir;
    Document document;
    // CurrentNamePool below needs an open image, so a failure here must end the test.
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(WriteFile(
        dir, QStringLiteral("rom.gbc"), MakeDemoRom(DemoOptions{Version::Or, Language::English, false})))));
    const NamePool pool = std::get<NamePool>(CurrentNamePool(document.rom()));
    // The position counts from 1, so the very first character is 1, not 0.
    EXPECT_EQ(CheckAreaName(document.rom(), pool, 2, QString::fromUtf8("Ñandú")).refusal,
              NameRefusal(NameRefusal::Kind::MissingCharacter, QString::fromUtf8("Ñ"), 1));
    // The name takes 19 bytes for a limit of 18: "'s" is a single byte, which leaves 18 for the
    // text, and the end byte makes one more. Without counting the end byte the name would seem to
    // fit.
    EXPECT_EQ(CheckAreaName(document.rom(), pool, 2, QStringLiteral("Area 2's Gates×Gate")).refusal,
              NameRefusal(NameRefusal::Kind::TooLong, {}, 0, 19, 18));
}

TEST(ReturnedValues, GraphicsRefusedSayWhatAndWhichNumbers)
{
    const QByteArray demo = MakeDemoRom(Version::Or);
    const MapGraphics graphics = std::get<MapGraphics>(ReadMapGraphics(Span(demo)));
    // The sheet is drawn from the image's own tiles, so this one pixel is its only fault. With
    // tiles of 16 pixels, 16 to a row, (100, 30) is in column 6 of row 1, tile 0x16, and the
    // colour comes back without its alpha as 0x010203.
    QImage sheet = TileSheetOf(TileSet(std::get<ImageTiles>(DrawImageTiles(graphics, 0)).tiles));
    sheet.setPixel(100, 30, qRgb(1, 2, 3));
    QByteArray truncated = demo;
    // The cut falls 40 bytes into the tiles: the code leading to them is still found, but the
    // stream stops before its end mark, which gives LzError::InputEnded.
    truncated.truncate(DemoTilesOffset + 40);
    const QByteArray noCode = MakeTestRom('A');
    // Throws if the sheet is accepted, which fails the test.
    const auto sheetRefusal = [&](const QImage &picture) {
        return std::get<GraphicsProblem>(ReadTileSheet(picture, graphics));
    };
    // The 200 pixel wide copy still contains the wrong pixel at (100, 30), yet must be refused as
    // too small: the size is checked before the colours.
    const struct {
        const char *what;
        std::function<GraphicsProblem()> refuse;
        GraphicsProblem expected;
    } cases[] = {
        {"no loader code", [&] { return std::get<GraphicsProblem>(ReadMapGraphics(Span(noCode))); },
         {GraphicsProblemKind::TileCodeMissing}},
        {"tiles cut by the image's end", [&] { return std::get<GraphicsProblem>(ReadMapGraphics(Span(truncated))); },
         {GraphicsProblemKind::TilesNotDecoded, {}, LzError::InputEnded}},
        {"a sheet too small", [&] { return sheetRefusal(sheet.copy(0, 0, 200, 48)); },
         {GraphicsProblemKind::SheetTooSmall, {200, 48, TilesetWidth, 48}}},
        {"a pixel off its palette", [&] { return sheetRefusal(sheet); },
         {GraphicsProblemKind::SheetPixelOffPalette, {100, 30, 0x16, 0x010203}}},
    };
    // GraphicsProblem is compared whole, so the numbers and the LZ error count as much as the
    // kind.
    for (const auto &c : cases)
        EXPECT_EQ(c.refuse(), c.expected) << c.what;
}

}  // namespace
