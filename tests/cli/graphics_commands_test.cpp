// zoltownmap-cli import-tiles, colours and set-colour: the image's own graphics edited from a
// script, written as a save writes them, with the refusals a user needs to fix the picture.
#include "tests/cli/cli_helpers.h"
#include "tests/fixtures.h"

#include "demo/demo_graphics.h"
#include "demo/demo_polished_graphics.h"
#include "demo/demo_rom.h"
#include "editor/image_tiles.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace zol;

namespace {

// Each test gets its own temporary directory. `bytes` holds the image as first written, the
// reference for telling what a command changed on disk.
class CliGraphics : public ::testing::Test {
protected:
    QString writeDemo(Version version)
    {
        bytes = MakeDemoRom(version);
        return WriteFile(dir, QStringLiteral("demo.gbc"), bytes);
    }
    // The sheet "tiles" writes for the image.
    QImage sheet(const QString &image)
    {
        // The same file is written again at each call, so a second sheet shows the image as it is
        // by then. Converting to one pixel format lets sheets be compared with ==. The status is
        // checked with EXPECT because ASSERT cannot be used in a function that returns a value.
        const QString path = dir.filePath(QStringLiteral("sheet.png"));
        const CliRun run = RunCli({QStringLiteral("tiles"), image, path});
        EXPECT_EQ(run.status, 0) << run.err;
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }
    // QImage picks the file format from the name's extension, so the name also decides whether a
    // test imports a PNG or a BMP.
    QString writeSheet(const QImage &picture, const char *name = "edited.png")
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    QTemporaryDir dir;
    QByteArray bytes;
};

// A game pixel, a 2 x 2 square of the sheet, of tile `tile` set to a colour.
void PaintGamePixel(QImage &sheet, int tile, int x, int y, QRgb colour)
{
    // Tile $28 is in column 8, row 2, so with 16-pixel tiles it starts at (128, 32); its game
    // pixel (3, 5) then covers the square from (134, 42) to (135, 43).
    const QPoint origin((tile % TilesetColumns) * TileSize + 2 * x, (tile / TilesetColumns) * TileSize + 2 * y);
    for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
        sheet.setPixel(origin + d, colour);
}

// Tiles painted in their palettes' colours are imported and saved: the image's tiles then
// draw as the sheet, and an unchanged sheet changes no byte.
TEST_F(CliGraphics, ImportsTilesDrawnInTheirPalettes)
{
    const QString image = writeDemo(Version::Or);
    QImage picture = sheet(image);
    // The unchanged sheet goes first, while the file still equals `bytes`; as it must change
    // nothing, `bytes` also serves as the reference for the edit below.
    const CliRun same = RunCli({QStringLiteral("import-tiles"), image, writeSheet(picture, "same.bmp")});
    ASSERT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(ReadFile(image), bytes);

    // The label tile made all of its first colour: plainer, it fits.
    constexpr int Label = 0x28;
    // Reads the tile's bottom-left corner, at (128, 47). A colour taken from the tile itself is
    // sure to be in its palette.
    const QRgb first = picture.pixel((Label % 16) * TileSize, (Label / 16) * TileSize + 15);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            PaintGamePixel(picture, Label, x, y, first);
    const CliRun run = RunCli({QStringLiteral("import-tiles"), image, writeSheet(picture)});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, QStringLiteral("1 tiles changés sur 48, correctement sauvés dans « %1 ».\n").arg(image));
    // The sheet drawn from the saved image must match the whole picture, so the other tiles are
    // checked along with the painted one.
    EXPECT_EQ(sheet(image), picture);
    // Whatever the new tiles compress to, the changes must stay within the 0x400 bytes from the
    // start of the demo's tiles.
    for (const qint64 at : ChangedOffsets(bytes, ReadFile(image)))
        EXPECT_TRUE(at >= DemoTilesOffset && at < DemoTilesOffset + 0x400) << at;
}

// What cannot be imported is refused, naming what to fix, and the image is left as it was.
TEST_F(CliGraphics, ImportRefusalsLeaveTheImageUnchanged)
{
    const QString image = writeDemo(Version::Cristal);
    const QImage good = sheet(image);
    QImage offPalette = good;
    // Pixel (163, 21) is in column 10 and row 1 of the sheet, hence tile 1 x 16 + 10 = $1A. A
    // single sheet pixel is enough to be refused.
    offPalette.setPixel(16 * 10 + 3, 16 * 1 + 5, qRgb(1, 2, 250));  // tile $1A
    QImage noise = good;
    // Each game pixel takes a colour from a scrambled place in the same tile: in tile 0, pixel (1,
    // 1) reads column 2, row 6. The colours therefore stay within the palette, and only the
    // compressed size is left to refuse. The source is `good`, so pixels already painted do not
    // feed the next ones.
    for (int tile = 0; tile < TileCount; ++tile)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                PaintGamePixel(noise, tile, x, y, good.pixel((tile % 16) * 16 + 2 * ((x * 7 + y * 3 + tile) % 8), (tile / 16) * 16 + 2 * ((x * 5 + y + tile) % 8)));
    // An empty `err` means that the loop checks only the status and the file; those messages are
    // matched in part after it.
    struct Case {
        const char *name;
        QString picture;
        int status;
        QString err;
    };
    // The small sheet has 2 rows of 16 tiles where 3 are needed, 32 pixels high instead of 48.
    const Case cases[] = {
        {"a colour off the palette", writeSheet(offPalette, "off.png"), 1,
         QStringLiteral("Les tiles de « %1 » ne peuvent pas être importés : le pixel (163, 21), dans le tile $1A, est de "
                        "la couleur #0102FA, qui n'est pas une des 4 couleurs de sa palette.\n")
             .arg(dir.filePath(QStringLiteral("off.png")))},
        {"too small", writeSheet(good.copy(0, 0, 256, 32), "small.png"), 1,
         QStringLiteral("Les tiles de « %1 » ne peuvent pas être importés : l'image fait 256 × 32 pixels ; il en faut "
                        "256 × 48, 16 tiles par ligne.\n")
             .arg(dir.filePath(QStringLiteral("small.png")))},
        {"not a picture", WriteFile(dir, QStringLiteral("text.png"), "pas une image"), 1, {}},
        {"tiles that no longer fit", writeSheet(noise, "noise.png"), 1, {}},
    };
    for (const Case &c : cases) {
        const CliRun run = RunCli({QStringLiteral("import-tiles"), image, c.picture});
        EXPECT_EQ(run.status, c.status) << c.name;
        if (!c.err.isEmpty()) {
            EXPECT_EQ(run.err, c.err) << c.name;
        }
        // Checked after each case, so every import starts from the same untouched image.
        EXPECT_EQ(ReadFile(image), bytes) << c.name;
    }
    // The message goes on to say by how much the tiles overflow, so only the words before that are
    // matched.
    const CliRun noise2 = RunCli({QStringLiteral("import-tiles"), image, dir.filePath(QStringLiteral("noise.png"))});
    EXPECT_TRUE(noise2.err.contains(QStringLiteral("les tiles compressées dépassent de "))) << noise2.err;
    const CliRun text = RunCli({QStringLiteral("import-tiles"), image, dir.filePath(QStringLiteral("text.png"))});
    EXPECT_TRUE(text.err.startsWith(QStringLiteral("Impossible de lire l'image « %1 »").arg(dir.filePath(QStringLiteral("text.png")))))
        << text.err;
}

// The colours listed as the game shows and stores them; one changed, rounded as stored, and
// only its two bytes written.
TEST_F(CliGraphics, ListsAndSetsColours)
{
    const QString image = writeDemo(Version::Cristal);
    const CliRun listed = RunCli({QStringLiteral("colours"), image});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const QStringList lines = listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 12);
    // The demo's sea is colour 2 of palette 1 (earth).
    const int sea = DemoSea[0] | DemoSea[1] << 5 | DemoSea[2] << 10;
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("jeu 0 (joueur), palette 1 : "))) << lines[1];
    EXPECT_TRUE(lines[1].contains(QStringLiteral("($%1)").arg(QString::number(sea, 16).toUpper().rightJustified(4, QLatin1Char('0')))))
        << lines[1];
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("jeu 1 (joueuse), palette 0 : "))) << lines[6];

    // The arguments are the colour set, the palette, the colour and its new value.
    const CliRun set = RunCli({QStringLiteral("set-colour"), image, QStringLiteral("1"), QStringLiteral("4"),
                               QStringLiteral("3"), QStringLiteral("#FF8000")});
    ASSERT_EQ(set.status, 0) << set.err;
    // Five bits are kept per channel: red 255 becomes 31, and green 128 becomes 16, which is shown
    // again as 132, or 84 in hexadecimal. Stored, that is 31 + 16 x 32 = 543, or $021F.
    EXPECT_EQ(set.out, QStringLiteral("Couleur 3 de la palette 4 (joueuse) : #FF8400 ($021F), correctement sauvée.\n"));
    // Palette 4 starts four palettes into the girl's colours, and colour 3 is six bytes further at
    // two bytes a colour.
    const qint64 at = DemoGirlColoursOffset + 4 * PaletteBytes + 3 * 2;
    EXPECT_EQ(ChangedOffsets(bytes, ReadFile(image)), (QList<qint64>{at, at + 1}));
    EXPECT_TRUE(RunCli({QStringLiteral("colours"), image}).out.contains(
        QStringLiteral("jeu 1 (joueuse), palette 4 : ")));

    // Read again because the change above was saved, so `bytes` no longer matches the file.
    const QByteArray before = ReadFile(image);
    // Each row has one bad argument: a third set, a seventh palette, a fifth colour, then a word
    // that is no colour value. Status 2 marks such arguments, where a picture that cannot be
    // imported gives 1.
    for (const QStringList &bad : {QStringList{"2", "0", "0", "#000000"}, QStringList{"0", "6", "0", "#000000"},
                                   QStringList{"0", "0", "4", "#000000"}, QStringList{"0", "0", "0", "noir"}}) {
        const CliRun refused = RunCli(QStringList{QStringLiteral("set-colour"), image} + bad);
        EXPECT_EQ(refused.status, 2) << bad.join(' ');
    }
    EXPECT_EQ(ReadFile(image), before);
}

// The three-region hack: palettes 0-7 listed for the boy, palette 0 for each other gender, and
// set in place; its 64 tiles written and read back by "tiles" and "import-tiles".
TEST_F(CliGraphics, TheHacksColoursAndTiles)
{
    DemoOptions options{Version::Cristal, Language::English};
    options.polished = true;
    bytes = MakeDemoRom(options);
    const QString image = WriteFile(dir, QStringLiteral("polished.gbc"), bytes);
    const CliRun listed = RunCli({QStringLiteral("colours"), image});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const QStringList lines = listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("jeu 0 (joueur), palette 0 : #"))) << lines[0];
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("jeu 0 (joueur), palette 7 : #"))) << lines[7];
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("jeu 2 (non binaire), palette 0 : #"))) << lines[9];
    EXPECT_TRUE(lines[10].startsWith(QStringLiteral("jeu 3 (bêta), palette 0 : #"))) << lines[10];

    const CliRun noSet = RunCli({QStringLiteral("set-colour"), image, QStringLiteral("4"), QStringLiteral("0"),
                                 QStringLiteral("1"), QStringLiteral("#FF8000")});
    EXPECT_EQ(noSet.status, 2);
    EXPECT_TRUE(noSet.err.contains(QStringLiteral("jeu de couleurs « 4 » inconnu : de 0 à 3."))) << noSet.err;
    const CliRun past = RunCli({QStringLiteral("set-colour"), image, QStringLiteral("0"), QStringLiteral("8"),
                                QStringLiteral("1"), QStringLiteral("#FF8000")});
    EXPECT_EQ(past.status, 2);
    EXPECT_TRUE(past.err.contains(QStringLiteral("palette « 8 » inconnue : de 0 à 7."))) << past.err;
    EXPECT_EQ(ReadFile(image), bytes);

    const CliRun set = RunCli({QStringLiteral("set-colour"), image, QStringLiteral("0"), QStringLiteral("7"),
                               QStringLiteral("3"), QStringLiteral("#FF8000")});
    ASSERT_EQ(set.status, 0) << set.err;
    const qint64 at = PolishedColours + 6 * PaletteBytes + 3 * 2;
    EXPECT_EQ(ChangedOffsets(bytes, ReadFile(image)), (QList<qint64>{at, at + 1}));
    const QByteArray shared = ReadFile(image);
    const CliRun gender = RunCli({QStringLiteral("set-colour"), image, QStringLiteral("3"), QStringLiteral("0"),
                                  QStringLiteral("1"), QStringLiteral("#FF8000")});
    ASSERT_EQ(gender.status, 0) << gender.err;
    const qint64 entry = PolishedGenderPalettes + 3 * PaletteBytes + 2;
    EXPECT_EQ(ChangedOffsets(shared, ReadFile(image)), (QList<qint64>{entry, entry + 1}));

    QImage picture = sheet(image);
    ASSERT_EQ(picture.size(), QSize(256, 64)) << "four rows of 16 tiles";
    const QByteArray before = ReadFile(image);
    // Tile $3F's top-left game pixel in another of the tile's own colours.
    const QRect last(0x0F * TileSize, 3 * TileSize, TileSize, TileSize);
    QRgb other = picture.pixel(last.topLeft());
    for (int y = last.top(); y <= last.bottom() && other == picture.pixel(last.topLeft()); ++y)
        for (int x = last.left(); x <= last.right() && other == picture.pixel(last.topLeft()); ++x)
            other = picture.pixel(x, y);
    ASSERT_NE(other, picture.pixel(last.topLeft()));
    PaintGamePixel(picture, 0x3F, 0, 0, other);
    const CliRun imported = RunCli({QStringLiteral("import-tiles"), image, writeSheet(picture)});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_TRUE(imported.out.startsWith(QStringLiteral("1 tiles changés sur 64, "))) << imported.out;
    EXPECT_EQ(sheet(image), picture);
    EXPECT_NE(ReadFile(image), before);
}

}  // namespace
