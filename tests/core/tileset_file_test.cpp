// Loading "tileset.bmp": files Qt would show with made-up pixels, and one load per run.
#include "editor/tileset.h"
#include "tests/fixtures.h"
#include "wording/file_errors.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <filesystem>
#include <gtest/gtest.h>

using namespace zol;

namespace {

const QString NotABmp = QStringLiteral("ce n'est pas une image BMP lisible");

// The picture saved as a BMP file by Qt in the given format.
QByteArray BmpOf(const QImage &picture, QImage::Format format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(format).save(&buffer, "BMP");
    return bytes;
}

QImage Stripes()
{
    QImage picture(TilesetWidth, TilesetHeight, QImage::Format_RGB32);
    for (int y = 0; y < TilesetHeight; ++y)
        for (int x = 0; x < TilesetWidth; ++x)
            picture.setPixel(x, y, (x / 3 + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return picture;
}

// The same file with its rows stored top down, as a negative height says.
QByteArray TopDown(const QByteArray &bmp)
{
    QByteArray flipped = bmp;
    const qint32 height = qFromLittleEndian<qint32>(bmp.constData() + 22);
    const qint32 offset = qFromLittleEndian<qint32>(bmp.constData() + 10);
    const qsizetype stride = (bmp.size() - offset) / height;
    for (int row = 0; row < height; ++row)
        flipped.replace(offset + row * stride, stride, bmp.mid(offset + (height - 1 - row) * stride, stride));
    qToLittleEndian<qint32>(-height, flipped.data() + 22);
    return flipped;
}

// An 8-bit picture compressed as runs: one run of 16 pixels, then the end of the picture.
// Every other pixel is left unset, which Qt leaves as whatever the memory held.
QByteArray RunLengthBmp()
{
    QByteArray bmp = BmpOf(Stripes(), QImage::Format_Indexed8);
    const qint32 offset = qFromLittleEndian<qint32>(bmp.constData() + 10);
    bmp.truncate(offset);
    bmp.append(QByteArray::fromHex("10010001"));
    qToLittleEndian<quint16>(8, bmp.data() + 28);  // Qt writes two colours in 4 bits
    qToLittleEndian<quint32>(1, bmp.data() + 30);
    qToLittleEndian<quint32>(bmp.size(), bmp.data() + 2);
    return bmp;
}

QImage Sheet(const TileSet &tiles)
{
    QImage sheet(TilesetWidth, TilesetHeight, QImage::Format_RGB32);
    for (int index = 0; index < TileCount; ++index)
        for (int y = 0; y < TileSize; ++y)
            for (int x = 0; x < TileSize; ++x)
                sheet.setPixel((index % TilesetColumns) * TileSize + x, (index / TilesetColumns) * TileSize + y,
                               tiles.tile(quint8(index)).pixel(x, y));
    return sheet;
}

TEST(TileSetFile, AWholeBmpLoadsAndOneShortOfItsPixelsIsRefused)
{
    const struct {
        const char *what;
        QByteArray bmp;
    } formats[] = {
        {"24-bit", BmpOf(Stripes(), QImage::Format_RGB888)},
        {"32-bit", BmpOf(Stripes(), QImage::Format_RGB32)},
        {"8-bit", BmpOf(Stripes(), QImage::Format_Indexed8)},
        {"1-bit", BmpOf(Stripes(), QImage::Format_Mono)},
        {"top down", TopDown(BmpOf(Stripes(), QImage::Format_RGB888))},
    };
    QTemporaryDir dir;
    for (const auto &[what, bmp] : formats) {
        SCOPED_TRACE(what);
        TileSet whole;
        ASSERT_FALSE(whole.load(WriteFile(dir, QStringLiteral("whole.bmp"), bmp)));
        EXPECT_EQ(Sheet(whole), Stripes());
        for (const qsizetype cut : {qsizetype(1), qsizetype(TilesetWidth), bmp.size() / 2, bmp.size() - 40}) {
            const QString path = WriteFile(dir, QStringLiteral("short.bmp"), bmp.left(bmp.size() - cut));
            TileSet tiles;
            const auto error = tiles.load(path);
            ASSERT_TRUE(error) << cut;
            EXPECT_EQ(FileErrorText(*error), QStringLiteral("Impossible de lire le fichier « %1 » : %2.").arg(path, NotABmp));
            EXPECT_FALSE(tiles.isLoaded());
        }
    }
}

TEST(TileSetFile, ARunLengthBmpThatLeavesPixelsUnsetIsRefused)
{
    QTemporaryDir dir;
    TileSet tiles;
    const auto error = tiles.load(WriteFile(dir, QStringLiteral("runs.bmp"), RunLengthBmp()));
    ASSERT_TRUE(error);
    EXPECT_EQ(FileReasonText(*error), NotABmp);
    EXPECT_FALSE(tiles.isLoaded());
}

// The tiles are cut once; the file is not read again by later opens, so a file that has since
// changed or gone changes nothing. A load that failed is tried again in full.
TEST(TileSetFile, IsReadUntilItLoadsThenNeverAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tileset.bmp"));
    TileSet tiles;
    ASSERT_TRUE(tiles.load(path));
    WriteFile(dir, QStringLiteral("tileset.bmp"), BmpOf(Stripes(), QImage::Format_RGB888));
    ASSERT_FALSE(tiles.load(path));

    QImage other(TilesetWidth, TilesetHeight, QImage::Format_RGB32);
    other.fill(Qt::red);
    WriteFile(dir, QStringLiteral("tileset.bmp"), BmpOf(other, QImage::Format_RGB888));
    EXPECT_FALSE(tiles.load(path));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(tiles.load(path));
    EXPECT_EQ(Sheet(tiles), Stripes());
}

// Another file is no repeat of the first: its tiles take the place of the first file's.
TEST(TileSetFile, AnotherPathIsLoadedInPlaceOfTheFirst)
{
    QTemporaryDir dir;
    TileSet tiles;
    ASSERT_FALSE(tiles.load(WriteFile(dir, QStringLiteral("stripes.bmp"), BmpOf(Stripes(), QImage::Format_RGB888))));
    QImage red(TilesetWidth, TilesetHeight, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_FALSE(tiles.load(WriteFile(dir, QStringLiteral("red.bmp"), BmpOf(red, QImage::Format_RGB888))));
    EXPECT_EQ(Sheet(tiles), red);
    EXPECT_TRUE(tiles.load(dir.filePath(QStringLiteral("missing.bmp"))));
    EXPECT_EQ(Sheet(tiles), red) << "a failed load keeps the tiles";
}

}  // namespace
