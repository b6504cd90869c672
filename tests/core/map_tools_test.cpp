// The map-making tools' rules: which cells a fill reaches, rectangles, replacing, blocks copied
// and put down, and the clipboard's formats.
#include "editor/cell_clipboard.h"
#include "editor/document.h"
#include "editor/map_tools.h"
#include "demo/demo_rom.h"
#include "tests/fixtures.h"
#include "wording/document_texts.h"

#include <gtest/gtest.h>

using namespace zol;

namespace {

// A map drawn as rows of letters: each letter a tile ('a' is 0), an upper-case one flipped in X.
MapCells MapOf(const std::vector<std::string> &rows, char rest = 'z')
{
    MapCells map;
    for (int cell = 0; cell < MapBytes; ++cell) {
        const int row = cell / MapColumns;
        const int column = cell % MapColumns;
        // Cells to the right of a short row or below the last row take the filler, by default 'z',
        // which is tile 25. A drawing therefore needs only the cells its test is about.
        const char letter = row < int(rows.size()) && column < int(rows[row].size()) ? rows[row][column] : rest;
        // For example 'e' gives tile 4 unflipped and 'E' gives tile 4 flipped in X. A flip in Y
        // cannot be drawn.
        map[cell] = MapCell{quint8(std::tolower(letter) - 'a'), bool(std::isupper(letter)), false};
    }
    return map;
}

int Cell(int column, int row)
{
    // Cells are numbered row by row, 20 to a row, so Cell(1, 1) is 21. Nothing is checked here:
    // column 20 of row 0 would silently mean the first cell of row 1.
    return row * MapColumns + column;
}

std::vector<int> AllCells()
{
    std::vector<int> cells(MapBytes);
    for (int cell = 0; cell < MapBytes; ++cell)
        cells[cell] = cell;
    return cells;
}

// The results are compared as ordered vectors, so a fill must list its cells in ascending order,
// not in the order it reached them. The first case expects 21, 22, 42, 43.
TEST(FloodCells, ReachesTheCellsOfTheSameValueFourConnected)
{
    const struct {
        const char *what;
        std::vector<std::string> rows;
        int start;
        std::vector<int> cells;
    } cases[] = {
        {"an area enclosed by another tile",
         {"bbbbb", "baabz", "bbaab", "bbbbb"}, Cell(1, 1), {Cell(1, 1), Cell(2, 1), Cell(2, 2), Cell(3, 2)}},
        {"diagonal neighbours are not reached", {"ab", "ba"}, Cell(0, 0), {Cell(0, 0)}},
        {"the whole map of one tile, up to its borders", {}, Cell(7, 9), AllCells()},
        {"a cell differing only in flips stops the fill", {"aAa"}, Cell(0, 0), {Cell(0, 0)}},
        {"a flipped cell fills its flipped neighbours", {"bAAb", "bbAb"}, Cell(1, 0),
         {Cell(1, 0), Cell(2, 0), Cell(2, 1)}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloodCells(MapOf(c.rows), c.start), c.cells) << c.what;
    // An area touching the map's frame stops at the frame and does not wrap to the next row.
    const std::vector<int> edge = FloodCells(MapOf({"bbbbbbbbbbbbbbbbbbba", "abbbbbbbbbbbbbbbbbbb"}), Cell(19, 0));
    // Cells 19 and 20 both hold 'a' and are consecutive numbers, but one ends row 0 and the other
    // begins row 1. A fill that stepped by one without looking at the column would return both.
    EXPECT_EQ(edge, std::vector<int>{Cell(19, 0)});
}

TEST(CellSpan, IsTheSameRectangleWhicheverCornerTheDragStartsFrom)
{
    // Left, top, width and height: columns 2 to 5 and rows 3 to 4, with both dragged corners
    // included.
    const QRect expected(2, 3, 4, 2);
    for (const auto &[from, to] : {std::pair{Cell(2, 3), Cell(5, 4)}, std::pair{Cell(5, 4), Cell(2, 3)},
                                   std::pair{Cell(5, 3), Cell(2, 4)}, std::pair{Cell(2, 4), Cell(5, 3)}})
        EXPECT_EQ(CellSpan(from, to), expected) << from << " to " << to;
    EXPECT_EQ(CellsIn(expected), (std::vector<int>{Cell(2, 3), Cell(3, 3), Cell(4, 3), Cell(5, 3), Cell(2, 4),
                                                   Cell(3, 4), Cell(4, 4), Cell(5, 4)}));
    // The map ends at column 19 and row 17, so only two columns and two rows of this 5 by 5
    // rectangle remain.
    EXPECT_EQ(CellsIn(QRect(18, 16, 5, 5)), (std::vector<int>{Cell(18, 16), Cell(19, 16), Cell(18, 17), Cell(19, 17)}));
}

TEST(CellsHolding, FindsATileWhateverItsFlips)
{
    EXPECT_EQ(CellsHolding(MapOf({"abAc"}), 0), (std::vector<int>{Cell(0, 0), Cell(2, 0)}));
    // An empty drawing is tile 25 everywhere, so tile 3 is found nowhere.
    EXPECT_TRUE(CellsHolding(MapOf({}), 3).empty());
}

TEST(CellBlock, IsCopiedAndPutDownElsewhereCutAtTheMapsEdges)
{
    const MapCells map = MapOf({"abc", "dEf"});
    // Columns 1 and 2 of rows 0 and 1: 'b', 'c', the flipped 'E' and 'f', which are cells 1, 2, 21
    // and 22 of the map.
    const CellBlock block = CopyBlock(map, QRect(1, 0, 2, 2));
    ASSERT_EQ(block.columns, 2);
    ASSERT_EQ(block.rows, 2);
    EXPECT_EQ(block.cells, (std::vector<MapCell>{map[1], map[2], map[21], map[22]}));

    EXPECT_EQ(PlacedBlock(block, {5, 6}), (std::vector<CellValue>{{Cell(5, 6), map[1]}, {Cell(6, 6), map[2]},
                                                                 {Cell(5, 7), map[21]}, {Cell(6, 7), map[22]}}));
    EXPECT_EQ(PlacedBlock(block, {19, 17}), (std::vector<CellValue>{{Cell(19, 17), map[1]}}));
    // Placed one cell above and left of the map, the block keeps only its bottom-right cell, which
    // lands on cell 0. The cut must drop the right cells, not shift the block inside.
    EXPECT_EQ(PlacedBlock(block, {-1, -1}), (std::vector<CellValue>{{Cell(0, 0), map[22]}}));
    EXPECT_TRUE(PlacedBlock(block, {20, 0}).empty());
}

TEST(CellClipboard, TheProgramsOwnFormatKeepsTilesAndFlips)
{
    // No image format could store the second cell, a flipped tile $FE, so this format must carry
    // the tile and the flips apart and not as one stored byte.
    const CellBlock block{2, 1, {MapCell{0x3F, true, false}, MapCell{0xFE, false, true}}};
    EXPECT_EQ(ParseBlockData(BlockData(block)), block);
    // Lengths are given explicitly because some of these inputs contain zero bytes, where a
    // QByteArray built from a plain C string would end.
    for (const QByteArray &bad : {QByteArray(), QByteArray("\x01", 1), QByteArray("\x00\x01", 2),
                                  QByteArray("\x15\x01", 2), QByteArray("\x01\x01\x05", 3),
                                  QByteArray("\x01\x01\x05\x04", 4), QByteArray("\x01\x01\x05\x00\x00", 5)})
        EXPECT_FALSE(ParseBlockData(bad)) << bad.toHex().toStdString();
}

TEST(CellClipboard, TextIsARowALineOfTheBytesTheImageStores)
{
    const CellBlock block{3, 2, {MapCell{0x00}, MapCell{0x1A}, MapCell{0x2F}, MapCell{0x05, true, false},
                                 MapCell{0x05, false, true}, MapCell{0x3E, true, true}}};
    // A flip in X adds $40 and a flip in Y adds $80, so tile 05 is written 45 or 85, and 3E with
    // both becomes FE.
    const QString text = BlockText(block, CellFormat::TileAndFlips);
    EXPECT_EQ(text, QStringLiteral("00 1A 2F\n45 85 FE\n"));
    EXPECT_EQ(ParseBlockText(text, CellFormat::TileAndFlips), block);
    // Without flips the same bytes are tiles.
    EXPECT_EQ(ParseBlockText(text, CellFormat::Tile)->cells[3], MapCell{0x45});
}

// Each value is exactly two hexadecimal digits, with an optional $ or 0x prefix: "0a" is 10, while
// "1" and "001" are refused. Blank lines are skipped, but rows of unequal length or of 21 values
// refuse the whole text.
TEST(CellClipboard, TextIsReadAsHackersWriteItOrRefused)
{
    const struct {
        const char *text;
        std::optional<std::vector<int>> tiles;
        int columns;
    } cases[] = {
        {"01 02\n03 04", std::vector{1, 2, 3, 4}, 2},
        {"$01,$02\r\n\r\n0x03, 0X04\n\n", std::vector{1, 2, 3, 4}, 2},
        {"\t0a\t0B  ", std::vector{10, 11}, 2},
        {"01 02\n03", std::nullopt, 0},
        {"1 2", std::nullopt, 0},
        {"001", std::nullopt, 0},
        {"0g", std::nullopt, 0},
        {"$", std::nullopt, 0},
        {"xy $01", std::nullopt, 0},
        {"", std::nullopt, 0},
        {"\n \n", std::nullopt, 0},
        {"00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", std::nullopt, 0},
    };
    for (const auto &c : cases) {
        const auto block = ParseBlockText(QString::fromUtf8(c.text), CellFormat::Tile);
        // Both sides must agree before going on: past this point a parsed block implies that the
        // expected tiles exist, so dereferencing them below is valid.
        ASSERT_EQ(block.has_value(), c.tiles.has_value()) << c.text;
        if (!block)
            continue;
        EXPECT_EQ(block->columns, c.columns) << c.text;
        std::vector<int> tiles;
        for (const MapCell &cell : block->cells)
            tiles.push_back(cell.tile);
        EXPECT_EQ(tiles, *c.tiles) << c.text;
    }
    QString tooTall;
    // The bound is inclusive, which writes 19 rows for a map of 18.
    for (int row = 0; row <= MapRows; ++row)
        tooTall += QStringLiteral("00\n");
    EXPECT_FALSE(ParseBlockText(tooTall, CellFormat::Tile));
}

class DocumentEdits : public ::testing::Test {
protected:
    DocumentEdits()
    {
        path = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
        document.setStepNamer(StepText);
        EXPECT_TRUE(std::holds_alternative<Version>(document.open(path)));
        document.loadRegion(Johto);
    }

    // Members are destroyed in reverse order, so the document goes before the folder holding its
    // image is removed.
    QTemporaryDir dir;
    QString path;
    Document document;
};

TEST_F(DocumentEdits, ABlockOfCellsIsOneStepAndCellsAlreadyRightAreLeftOut)
{
    const QByteArray before = document.rom().bytes();
    const auto changed = document.editCells({{0, MapCell{40}}, {1, MapCell{40}}, {2, MapCell{TestMapByte(Johto, 2)}}},
                                            {StepName::Kind::Fill});
    EXPECT_EQ(std::get<int>(changed), 2);
    EXPECT_EQ(document.history().count(), 1);
    EXPECT_EQ(document.history().undoText(), QStringLiteral("Remplir"));
    EXPECT_EQ(quint8(document.rom().bytes()[OrJohtoMap + 1]), 40);
    document.history().undo();
    EXPECT_EQ(document.rom().bytes(), before);
    EXPECT_FALSE(document.isModified());

    EXPECT_EQ(std::get<int>(document.editCells({{3, MapCell{TestMapByte(Johto, 3)}}}, {StepName::Kind::Fill})), 0);
    EXPECT_EQ(document.history().index(), 0) << "a change of no cell is no step";
}

TEST_F(DocumentEdits, AValueTheImageCannotStoreRefusesTheWholeBlock)
{
    const QByteArray before = document.rom().bytes();
    for (const MapCell refused : {MapCell{MapEndByte}, MapCell{5, true, false}, MapCell{0x30}})
        EXPECT_TRUE(std::holds_alternative<FileError>(
            document.editCells({{0, MapCell{40}}, {1, refused}}, {StepName::Kind::Paste})));
    EXPECT_EQ(document.rom().bytes(), before);
    EXPECT_EQ(document.history().count(), 0);
}

// The tools, the paste, painting and a map's import all ask the one rule, in the games' images
// and in the three-region hack's; a refusal names the cell and the value.
TEST(CellRule, EveryWayOfWritingCellsAsksIt)
{
    DemoOptions polished{Version::Cristal, Language::English};
    polished.polished = true;
    const struct {
        const char *label;
        QByteArray image;
        MapCell value;
        std::optional<CellProblem> refusal;
        int tileCount;
    } cases[] = {
        {"the games' last tile", MakeTestRom('G'), {0x2F}, std::nullopt, 48},
        {"a tile past the games'", MakeTestRom('G'), {0x30}, CellProblem::TileMissing, 48},
        {"a flip in the games", MakeTestRom('G'), {0x05, false, true}, CellProblem::FlipNotHeld, 48},
        {"the map's end in the games", MakeTestRom('G'), {0xFF}, CellProblem::MapEnd, 48},
        {"a tile past the games' in the hack", MakeDemoRom(polished), {0x30, true, false}, std::nullopt, 64},
        {"the map's end in the hack", MakeDemoRom(polished), {0x3F, true, true}, CellProblem::MapEnd, 64},
        {"a tile past the hack's", MakeDemoRom(polished), {0x40}, CellProblem::TileMissing, 64},
    };
    constexpr int Cell = 45;
    for (const auto &c : cases) {
        QTemporaryDir dir;
        Document document;
        ASSERT_TRUE(std::holds_alternative<Version>(document.open(WriteFile(dir, QStringLiteral("rom.gbc"), c.image))));
        document.loadRegion(Johto);
        const QByteArray before = document.rom().bytes();
        const CellFormat format = document.rom().tables().cellFormat;

        const auto edited = document.editCells({{Cell, c.value}}, {StepName::Kind::Paste});
        if (c.refusal) {
            ASSERT_TRUE(std::holds_alternative<FileError>(edited)) << c.label;
            EXPECT_EQ(std::get<FileError>(edited).problem, FileProblem::CellNotHeld) << c.label;
            EXPECT_EQ(std::get<FileError>(edited).numbers,
                      (QList<qint64>{Cell, qint64(*c.refusal), c.value.tile, c.tileCount})) << c.label;
        } else {
            EXPECT_TRUE(std::holds_alternative<int>(edited)) << c.label;
            document.history().undo();
        }
        EXPECT_EQ(document.startStroke(Cell, c.value), !c.refusal) << c.label;
        document.endStroke();
        document.history().undo();

        MapBlock block{};
        block[Cell] = CellByte(c.value, format);
        if (DecodeCell(block[Cell], format) == c.value) {  // a value the image's byte can say
            EXPECT_EQ(document.importMap(block).has_value(), c.refusal.has_value()) << c.label;
        }
        document.history().undo();
        EXPECT_EQ(document.rom().bytes(), before) << c.label;
    }
}

}  // namespace
