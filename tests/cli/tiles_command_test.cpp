// zoltownmap-cli tiles and render --tiles image: the image's own tiles, as the core reads them.
#include "tests/cli/cli_helpers.h"
#include "tests/fixtures.h"

#include "demo/demo_rom.h"
#include "editor/image_tiles.h"
#include "editor/town_map.h"
#include "rom/rom_file.h"

#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

using namespace zol;

namespace {

class CliImageTiles : public ::testing::Test {
protected:
    QString writeDemo(Version version)
    {
        bytes = MakeDemoRom(version);
        return WriteFile(dir, QStringLiteral("demo.gbc"), bytes);
    }

    TileSet imageTiles() const
    {
        const auto read = ReadImageTiles(bytes, 0);
        EXPECT_TRUE(std::holds_alternative<ImageTiles>(read));
        return std::holds_alternative<ImageTiles>(read) ? TileSet(std::get<ImageTiles>(read).tiles) : TileSet();
    }

    QTemporaryDir dir;
    QByteArray bytes;
};

TEST_F(CliImageTiles, WritesTheImagesTilesLaidOutAsTilesetBmp)
{
    const QString image = writeDemo(Version::Cristal);
    const QImage expected = TileSheetOf(imageTiles());
    // The upper-case name checks that the extension is recognised whatever its case.
    for (const char *name : {"sheet.png", "SHEET.BMP"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        const CliRun run = RunCli({QStringLiteral("tiles"), image, path});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, QStringLiteral("Tiles de l'image écrits dans « %1 ».\n").arg(path));
        EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), expected) << name;
    }
    // The BMP is a tile set the editor loads as it is.
    TileSet loaded;
    // load gives back something that tests false on success, hence ASSERT_FALSE.
    ASSERT_FALSE(loaded.load(dir.filePath(QStringLiteral("SHEET.BMP"))));
    EXPECT_EQ(TileSheetOf(loaded), expected);
}

TEST_F(CliImageTiles, RendersTheMapWithTheImagesTilesWhenAsked)
{
    const QString image = writeDemo(Version::Or);
    const auto opened = OpenRom(image);
    // A reference into opened, which must therefore stay alive as long as rom is used.
    const RomImage &rom = std::get<RomImage>(opened);
    const MapCells cells = *ReadMap(rom, Kanto);
    MapPicture picture;
    picture.drawAll(cells, imageTiles());
    const QString png = dir.filePath(QStringLiteral("kanto.png"));
    const CliRun run = RunCli({QStringLiteral("render"), image, QStringLiteral("kanto"), png, QStringLiteral("--tiles"),
                               QStringLiteral("image")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), picture.image().convertToFormat(QImage::Format_RGB32));

    // This run writes over the same PNG, with the option's value in mixed case to show that case
    // does not matter. The picture must now differ, which also proves that the equality above came
    // from the image's tiles and not from the default ones.
    const CliRun tileset = RunCli({QStringLiteral("render"), image, QStringLiteral("kanto"), png, QStringLiteral("--tiles"),
                                   QStringLiteral("TileSet")});
    ASSERT_EQ(tileset.status, 0) << tileset.err;
    EXPECT_NE(QImage(png).convertToFormat(QImage::Format_RGB32), picture.image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(CliImageTiles, RefusesAnImageWithoutTilesAndMalformedCalls)
{
    const QString image = WriteFile(dir, QStringLiteral("test.gbc"), MakeTestRom('G'));
    const QString png = dir.filePath(QStringLiteral("out.png"));
    const QString missing = QStringLiteral("Impossible de dessiner les tiles de l'image « %1 » : le code qui charge les "
                                           "tiles de la carte est introuvable.\n")
                                .arg(image);
    // Status 1 is for an image whose tiles cannot be found, status 2 for a malformed call. The
    // four rows use the same image without tiles, so the last two also show that the extension and
    // the option's value are checked before the tiles are looked for.
    const struct {
        QStringList call;
        int status;
        QString err;
    } cases[] = {
        {{"tiles", image, png}, 1, missing},
        {{"render", image, "johto", png, "--tiles", "image"}, 1, missing},
        {{"tiles", image, dir.filePath(QStringLiteral("out.gif"))}, 2,
         QStringLiteral("zoltownmap-cli tiles : « %1 » n'est ni un fichier .bmp ni un fichier .png.\n"
                        "Essayez « zoltownmap-cli tiles --help ».\n")
             .arg(dir.filePath(QStringLiteral("out.gif")))},
        {{"render", image, "johto", png, "--tiles", "rom"}, 2,
         QStringLiteral("zoltownmap-cli render : tiles inconnus « rom » : image ou tileset.\n"
                        "Essayez « zoltownmap-cli render --help ».\n")},
    };
    for (const auto &c : cases) {
        const CliRun run = RunCli(c.call);
        EXPECT_EQ(run.status, c.status) << c.call.join(QLatin1Char(' '));
        // The whole error text is compared, so nothing may be printed before or after the expected
        // message.
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(run.out.isEmpty()) << run.out;
        EXPECT_FALSE(QFileInfo::exists(png));
    }
}

}  // namespace
