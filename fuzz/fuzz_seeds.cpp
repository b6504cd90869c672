// zol_fuzz_seeds: writes the fuzz targets' first inputs, all made here or by the build:
// demo and test cartridge images (whole, cut short, unknown version), ".map" files of
// several lengths, and the built "tileset.bmp" in other formats and with damaged headers.

#include "editor/bmp_header.h"
#include "editor/town_map.h"
#include "demo/demo_rom.h"
#include "tests/fixtures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

using namespace zol;

namespace {

QDir SeedDir(const QString &root, const char *target)
{
    QDir dir(root);
    dir.mkpath(QString::fromLatin1(target));
    dir.cd(QString::fromLatin1(target));
    return dir;
}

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
    Put(dir, QStringLiteral("before-version.gbc"), MakeTestRom('G', VersionByteOffset));
    Put(dir, QStringLiteral("header-only.gbc"), MakeTestRom('G', VersionByteOffset + 1));
    Put(dir, QStringLiteral("inside-kanto.gbc"), MakeTestRom('S', OrKantoMap + MapBytes / 2));
    Put(dir, QStringLiteral("inside-locations.gbc"), MakeTestRom('G', OrLocationTable + 40));
    Put(dir, QStringLiteral("cristal-before-table.gbc"), MakeTestRom('A', CristalLocationTable - 2));
}

void WriteMapSeeds(const QDir &dir)
{
    const auto rom = MakeDemoRom(Version::Or);
    const QByteArray map = rom.mid(MapOffset(Version::Or, Johto), MapBytes);
    Put(dir, QStringLiteral("empty.map"), QByteArray());
    Put(dir, QStringLiteral("one.map"), map.left(1));
    Put(dir, QStringLiteral("short.map"), map.left(MapBytes - 1));
    Put(dir, QStringLiteral("johto.map"), map);
    Put(dir, QStringLiteral("long.map"), map + map);
}

QByteArray WithField(QByteArray bmp, qsizetype field, qint32 value)
{
    const int bytes = field == bmp::BitsField ? 2 : 4;
    for (int i = 0; i < bytes; ++i)
        bmp[field + i] = char((quint32(value) >> (8 * i)) & 0xFF);
    return bmp;
}

QByteArray AsBmp(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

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
    Put(dir, QStringLiteral("ten-rows.bmp"), bmp.left(bmp::InfoHeadersSize + 10 * TilesetWidth * 3));
    Put(dir, QStringLiteral("top-down.bmp"), WithField(bmp, bmp::HeightField, -TilesetHeight));
    Put(dir, QStringLiteral("too-tall.bmp"), WithField(bmp, bmp::HeightField, 4800));
    Put(dir, QStringLiteral("too-wide.bmp"), WithField(bmp, bmp::WidthField, 100000));
    Put(dir, QStringLiteral("pixels-past-end.bmp"), WithField(bmp, bmp::PixelOffsetField, 0xFFFF));
    Put(dir, QStringLiteral("rle8.bmp"), WithField(WithField(bmp, bmp::BitsField, 8), bmp::CompressionField, 1));
    Put(dir, QStringLiteral("rle4.bmp"), WithField(WithField(bmp, bmp::BitsField, 4), bmp::CompressionField, 2));
    Put(dir, QStringLiteral("bitfields16.bmp"), WithField(WithField(bmp, bmp::BitsField, 16), bmp::CompressionField, 3));
    Put(dir, QStringLiteral("bits32.bmp"), WithField(bmp, bmp::BitsField, 32));
    Put(dir, QStringLiteral("many-colours.bmp"), WithField(WithField(bmp, bmp::BitsField, 8), bmp::ColoursUsedField, -1));
    Put(dir, QStringLiteral("core-header.bmp"), WithField(bmp, bmp::HeaderSizeField, bmp::CoreHeaderSize));
    Put(dir, QStringLiteral("v5-header.bmp"), WithField(bmp, bmp::HeaderSizeField, 124));
    return true;
}

}  // namespace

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
    if (!WriteTilesetSeeds(SeedDir(root, "fuzz_tileset"), tilesetPath)) {
        std::fprintf(stderr, "%s: not a readable BMP\n", argv[1]);
        return 1;
    }
    return 0;
}
