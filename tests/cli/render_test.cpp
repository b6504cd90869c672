// zoltownmap-cli render: its PNG against what the editor's own window shows for the same image.
#include "tests/cli/cli_helpers.h"
#include "tests/window/window_helpers.h"

#include "editor/town_map.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

using namespace zol;

namespace {

class CliRender : public MainWindowTest {
protected:
    static constexpr int LastItem = 94;
    // Markers half off the map's top-left and bottom-right corners.
    static constexpr TMapLoc TopLeft{10, 17};
    static constexpr TMapLoc BottomRight{168, 161};

    CliRender()
    {
        dialogs->romToOpen = WriteFile(dir, QStringLiteral("rom.gbc"), RenderedRom());
        action("Open1")->trigger();
    }

    // The test image with a few map bytes that have no tile, and every area at the top-left
    // location except the last, at the bottom-right one.
    static QByteArray RenderedRom();

    // What the window's map shows, in the map's own pixels, the marker included.
    QImage shownMap() const
    {
        return screen().copy(QRect(widget("MapBox1")->mapTo(widget("Form"), QPoint(0, 0)), MapPixelSize));
    }

    QImage rendered(const QString &region, const QStringList &options = {})
    {
        const QString png = dir.filePath(region + QStringLiteral(".png"));
        const CliRun run = RunCli(QStringList{QStringLiteral("render"), dialogs->romToOpen, region, png} + options);
        EXPECT_EQ(run.status, 0) << run.err;
        return QImage(png, "PNG").convertToFormat(QImage::Format_RGB32);
    }
};

QByteArray CliRender::RenderedRom()
{
    QByteArray rom = MakeTestRom('G');
    for (const int region : {Johto, Kanto})
        for (const int cell : {5, 77, 359})
            rom[KnownMapOffset(Version::Or, region) + cell] = char(48 + cell % 200);
    for (int item = 0; item <= LastItem; ++item) {
        const TMapLoc location = item == LastItem ? BottomRight : TopLeft;
        rom[KnownLocationEntryOffset(Version::Or, item)] = char(location.XPos);
        rom[KnownLocationEntryOffset(Version::Or, item) + 1] = char(location.YPos);
    }
    return rom;
}

TEST_F(CliRender, DrawsThePixelsTheEditorsMapShows)
{
    for (const int region : {Johto, Kanto}) {
        chooseRegion(region);
        const QImage shown = shownMap();
        const QImage png = rendered(TestRegionName(region).toLower());
        ASSERT_EQ(png.size(), MapPixelSize);
        EXPECT_EQ(png, shown) << TestRegionName(region);
        EXPECT_EQ(png.pixel(MapTransform().cellRect(5).topLeft()), UnknownTile().pixel(0, 0)) << TestRegionName(region);
    }
}

// The small markers of the region's areas, cut at the map's edges, as "Toutes les zones"
// shows them in the area mode with no area chosen.
TEST_F(CliRender, DrawsTheRegionsMarkersAsTheEditorShowsThem)
{
    action("AllAreas1")->setChecked(true);
    chooseRegion(Kanto);
    chooseMode(1);
    const QImage expected = shownMap();
    action("AllAreas1")->setChecked(false);

    const QImage png = rendered(QStringLiteral("kanto"), {QStringLiteral("--locations")});
    EXPECT_EQ(png, expected);
    EXPECT_NE(png, rendered(QStringLiteral("kanto")));
}

TEST_F(CliRender, ScalesEachPixelToASquare)
{
    const QImage plain = rendered(QStringLiteral("johto"), {QStringLiteral("--locations")});
    const QImage scaled = rendered(QStringLiteral("johto"), {QStringLiteral("--locations"), QStringLiteral("--scale"), QStringLiteral("3")});
    ASSERT_EQ(scaled.size(), MapPixelSize * 3);
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            ASSERT_EQ(scaled.pixel(x, y), plain.pixel(x / 3, y / 3)) << x << "," << y;
}

// The file's extension names the format; one it cannot write is refused before anything.
TEST_F(CliRender, WritesTheFormatTheExtensionNames)
{
    const QImage png = rendered(QStringLiteral("johto"));
    const struct {
        const char *name;
        QByteArray format;
    } formats[] = {{"carte.bmp", "bmp"}, {"carte.JPG", "jpeg"}, {"carte.jpeg", "jpeg"}};
    for (const auto &[name, format] : formats) {
        const QString path = dir.filePath(QLatin1String(name));
        const CliRun run = RunCli({QStringLiteral("render"), dialogs->romToOpen, QStringLiteral("johto"), path});
        EXPECT_EQ(run.status, 0) << run.err;
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), format) << name;
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(image.size(), png.size()) << name;
        if (format == "bmp") {
            EXPECT_EQ(image, png);
        }
    }
    for (const char *refused : {"carte.gif", "carte.svg", "carte"}) {
        const QString path = dir.filePath(QLatin1String(refused));
        const CliRun run = RunCli({QStringLiteral("render"), dialogs->romToOpen, QStringLiteral("johto"), path});
        EXPECT_EQ(run.status, 2) << refused;
        EXPECT_TRUE(run.err.contains(QStringLiteral("format d'image inconnu pour « %1 »").arg(path))) << run.err;
        EXPECT_FALSE(QFileInfo::exists(path)) << refused;
    }
}

// "tileset.bmp" is read beside the real program, as the editor reads it: a link to the
// program elsewhere still finds it, a copy without it does not.
TEST_F(CliRender, ReadsTheTileSetBesideTheRealProgram)
{
    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath(QStringLiteral("lien-cli"));
    const QString copy = elsewhere.filePath(QStringLiteral("copie-cli"));
    ASSERT_TRUE(QFile::link(CliPath(), link));
    ASSERT_TRUE(QFile::copy(CliPath(), copy));
    const QString png = elsewhere.filePath(QStringLiteral("carte.png"));
    const QStringList call = {QStringLiteral("render"), dialogs->romToOpen, QStringLiteral("johto"), png};

    const CliRun linked = RunCli(call, link);
    EXPECT_EQ(linked.status, 0) << linked.err;
    EXPECT_EQ(QImage(png, "PNG").convertToFormat(QImage::Format_RGB32), rendered(QStringLiteral("johto")));

    QFile::remove(png);
    const CliRun copied = RunCli(call, copy);
    EXPECT_EQ(copied.status, 1);
    EXPECT_EQ(copied.err, QStringLiteral("Impossible de lire le fichier « %1 » : le fichier n'existe pas.\n")
                              .arg(QDir(elsewhere.path()).filePath(QStringLiteral("tileset.bmp"))));
    EXPECT_FALSE(QFile::exists(png));
}

}  // namespace
