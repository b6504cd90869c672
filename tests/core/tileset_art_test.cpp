/*
 * Checks the program's drawn artwork by its pixels: the tile sheet in "tileset.bmp" and the icon
 * made in memory. The build has to draw the sheet beside the test executable before these tests
 * run. One test reads the file's raw header; the others cut tiles out of a sheet loaded once and
 * shared, then compare facing edges, or a corner and the centre, with exact colours. The icon test
 * uses no tile: it measures where each banner colour lies in every installed size.
 */
#include "editor/bmp_header.h"
#include "editor/tileset.h"
#include "resources/program_icon.h"

#include <QFile>
#include <QImage>
#include <QStringList>
#include <QtEndian>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The tests run from the program's directory, where the build draws "tileset.bmp".
QString TilesetPath()
{
    // On Linux this link names the running executable, so the sheet is found whatever the working
    // directory is.
    const auto directory = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return QString::fromStdString((directory / "tileset.bmp").string());
}

QImage Tile(int number)
{
    // Loaded on the first call and kept for the run. Numbers go along the rows: tile
    // TilesetColumns is the first of the second row.
    static const QImage sheet(TilesetPath(), "BMP");
    const int column = number % zol::TilesetColumns, row = number / zol::TilesetColumns;
    return sheet.copy(column * zol::TileSize, row * zol::TileSize, zol::TileSize, zol::TileSize);
}

QRgb GameColour(int red, int green, int blue)
{
    // Scales a channel of 0 to 31 onto 0 to 255, in floating point so that it rounds: 20 gives
    // 164.5 and becomes 165, where integer division would give 164.
    const auto channel = [](int value) { return qRound(value * 255.0 / 31); };
    return qRgb(channel(red), channel(green), channel(blue));
}

const QRgb Cream = GameColour(28, 31, 20);
const QRgb Green = GameColour(0, 31, 0);
const QRgb Blue = GameColour(0, 0, 31);
const QRgb Brown = GameColour(15, 7, 0);
const QRgb Orange = GameColour(31, 15, 0);
const QRgb Red = GameColour(31, 0, 0);

// One line of pixels along a tile's edge.
std::vector<QRgb> EdgeLine(const QImage &tile, Qt::Edge edge)
{
    // Pixels go from top to bottom or from left to right, so the lines of two facing edges can be
    // compared index by index.
    std::vector<QRgb> line;
    for (int i = 0; i < zol::TileSize; ++i) {
        const int last = zol::TileSize - 1;
        switch (edge) {
        case Qt::LeftEdge: line.push_back(tile.pixel(0, i)); break;
        case Qt::RightEdge: line.push_back(tile.pixel(last, i)); break;
        case Qt::TopEdge: line.push_back(tile.pixel(i, 0)); break;
        case Qt::BottomEdge: line.push_back(tile.pixel(i, last)); break;
        }
    }
    return line;
}

// Each neighbour in a run of tiles, written as hexadecimal tile numbers, continues its
// neighbour's edge exactly.
void ExpectRunJoins(const char *run, Qt::Edge leadingEdge, Qt::Edge trailingEdge)
{
    // "18 00 01" gives the pairs 18-00 and 00-01. Numbers need exactly one space between them: an
    // empty or misspelt one would be converted to 0 and compared as tile 00.
    const QStringList numbers = QString::fromLatin1(run).split(QLatin1Char(' '));
    for (int i = 0; i + 1 < numbers.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("%1 then %2 in \"%3\"").arg(numbers[i], numbers[i + 1], QLatin1String(run)).toStdString());
        EXPECT_EQ(EdgeLine(Tile(numbers[i].toInt(nullptr, 16)), trailingEdge),
                  EdgeLine(Tile(numbers[i + 1].toInt(nullptr, 16)), leadingEdge));
    }
}

TEST(TilesetFile, IsA256By48BmpOf24BitsAPixel)
{
    QFile file(TilesetPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << TilesetPath().toStdString();
    const QByteArray header = file.read(zol::bmp::InfoHeaderEnd);
    // The fields below are read straight from this buffer, so a shorter read has to stop the test
    // here.
    ASSERT_EQ(header.size(), zol::bmp::InfoHeaderEnd);
    EXPECT_TRUE(header.startsWith("BM"));
    EXPECT_EQ(qFromLittleEndian<qint32>(header.constData() + zol::bmp::WidthField), zol::TilesetWidth);
    EXPECT_EQ(qFromLittleEndian<qint32>(header.constData() + zol::bmp::HeightField), zol::TilesetHeight);
    EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + zol::bmp::BitsField), 24);
}

// Land blocks against the sea, mountain blocks on land, the frame, roads through towns,
// sea routes, and the light box around the region names.
TEST(TilesetArt, NeighboursOnTheMapJoinWithoutSeams)
{
    const char *across[] = {
        "18 00 01 01 02 18", "18 10 11 11 12 18", "18 20 21 21 22 18", "0B 21",
        "11 03 04 04 05 11", "11 13 14 0D 15 11", "11 23 24 24 25 11",
        "06 07 07 17", "26 07 07 27",
        "1A 1A 0A 1A 0C 1A", "18 08 08 09 18", "18 0E 18", "11 0F 11",
        "1B 1D 1D 1C", "1D 28", "2B 1D", "1D 2C", "2F 1D",
    };
    const char *down[] = {
        "18 00 10 10 20 18", "18 01 11 11 21 18", "18 02 12 12 22 18", "10 0B 18",
        "11 03 13 13 23 11", "11 04 14 0D 24 11", "11 05 15 15 25 11",
        "06 16 16 26", "17 16 16 27",
        "1A 1A 0A 1A 0C 1A", "18 19 19 09 18", "18 0E 18", "11 0F 11",
        "1B 1D", "1C 1D",
    };
    for (const char *run : across)
        ExpectRunJoins(run, Qt::LeftEdge, Qt::RightEdge);
    for (const char *run : down)
        ExpectRunJoins(run, Qt::TopEdge, Qt::BottomEdge);
}

struct Look {
    int tile;
    QRgb corner;
    QRgb centre;
};

TEST(TilesetArt, TilesShowTheirGroundAtTheCornerAndTheirMarkAtTheCentre)
{
    const Look looks[] = {
        {0x11, Green, Green},  {0x18, Blue, Blue},   {0x14, Brown, Brown}, {0x1A, Cream, Cream},
        {0x0A, Cream, Orange}, {0x09, Blue, Cream},  {0x0C, Cream, Red},   {0x0D, Brown, Red},
        {0x0E, Blue, Red},     {0x0F, Green, Red},
    };
    const QPoint corner(0, 0), centre(zol::TileSize / 2, zol::TileSize / 2);
    for (const Look &look : looks) {
        SCOPED_TRACE(QString::number(look.tile, 16).toStdString());
        EXPECT_EQ(Tile(look.tile).pixel(corner), look.corner);
        EXPECT_EQ(Tile(look.tile).pixel(centre), look.centre);
    }
}

TEST(ProgramIcon, SpellsZolInTheBannerColoursFromLeftToRight)
{
    const QRgb banner[] = {qRgb(255, 198, 0), qRgb(192, 192, 192), qRgb(120, 64, 248)};
    for (const int size : zol::InstalledIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = zol::ProgramIconImage(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        // Below any column, so the first colour passes; each later colour must have its average
        // column further right than the one before.
        double previousMiddle = -1;
        for (const QRgb colour : banner) {
            int count = 0;
            double sumX = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (icon.pixel(x, y) == colour) {
                        ++count;
                        sumX += x;
                    }
            // Counts exact matches, so blended edge pixels are left out. A size of 16 needs 256 /
            // 30 = 8 pixels, and a count above zero also keeps the division below defined.
            ASSERT_GE(count, size * size / 30) << qRed(colour) << "," << qGreen(colour) << "," << qBlue(colour);
            EXPECT_GT(sumX / count, previousMiddle);
            previousMiddle = sumX / count;
        }
    }
}

}  // namespace
