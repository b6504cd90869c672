// A picture of the whole map imported through "Fichier → Importer une image de la carte…" and
// through zoltownmap-cli import-picture: the same summary, the same bytes saved.
#include "tests/cli/cli_helpers.h"
#include "tests/window/window_helpers.h"

#include "demo/demo_rom.h"
#include "demo/demo_sources.h"
#include "editor/town_map.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

using namespace zol;

namespace {

class CliImportPicture : public MainWindowTest {
protected:
    // The Johto map of the demo with three regions, drawn by the companion with the image's
    // tiles, then changed: a cell mirrored, and a pattern no tile draws next to its mirror.
    QString drawChangedPicture(const QString &image)
    {
        const QString png = dir.filePath(QStringLiteral("johto.png"));
        const CliRun run = RunCli({QStringLiteral("render"), image, QStringLiteral("johto"), png,
                                   QStringLiteral("--tiles"), QStringLiteral("image")});
        EXPECT_EQ(run.status, 0) << run.err;
        const QImage render = QImage(png, "PNG").convertToFormat(QImage::Format_RGB32);
        QImage picture = render.copy();
        QPainter painter(&picture);
        const auto cell = [](int column, int row) { return QRect(column * TileSize, row * TileSize, TileSize, TileSize); };
        painter.drawImage(cell(4, 9).topLeft(), render.copy(cell(4, 9)).mirrored(true, false));
        // A coast tile with its top half mirrored: the colours of one palette, in a picture no tile has.
        QImage pattern = render.copy(cell(4, 9));
        QPainter(&pattern).drawImage(QPoint(0, 0), pattern.copy(0, 0, TileSize, TileSize / 2).mirrored(true, false));
        painter.drawImage(cell(2, 1).topLeft(), pattern);
        painter.drawImage(cell(3, 1).topLeft(), pattern.mirrored(true, false));
        painter.end();
        EXPECT_TRUE(picture.save(png, "PNG"));
        return png;
    }
};

TEST_F(CliImportPicture, TheWindowAndTheCompanionSaveTheSameBytes)
{
    const QByteArray demo = MakeDemoRom({Version::Cristal, Language::English, false, false, true});
    const QString byCli = WriteFile(dir, QStringLiteral("cli.gbc"), demo);
    dialogs->romToOpen = WriteFile(dir, QStringLiteral("window.gbc"), demo);
    dialogs->pictureToImport = drawChangedPicture(byCli);

    const CliRun refused = RunCli({QStringLiteral("import-picture"), byCli, QStringLiteral("johto"),
                                   dialogs->pictureToImport, QStringLiteral("--tiles"), QStringLiteral("image")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("aucune tile ne dessine ces cases (colonne, ligne), 2 en tout : (2, 1), (3, 1)")))
        << refused.err;
    EXPECT_EQ(ReadFile(byCli), demo);
    const CliRun run = RunCli({QStringLiteral("import-picture"), byCli, QStringLiteral("johto"), dialogs->pictureToImport,
                               QStringLiteral("--tiles"), QStringLiteral("image"), QStringLiteral("--new-tiles")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QString summary = QStringLiteral(
        "Cases changées : 3 sur 360.\nNouvelles tiles, à la place des tiles $14 : aucune carte de région ne s'en sert, "
        "mais un autre écran du jeu pourrait les montrer.");
    EXPECT_EQ(run.out, summary + QStringLiteral("\nWorldmap Johto importée de « %1 », image sauvée.\n").arg(dialogs->pictureToImport));

    action("Open1")->trigger();
    emit control<QMenu>("View1")->aboutToShow();
    action("ImageTiles1")->trigger();
    chooseRegion(0);
    QString shown;
    dialogs->onModal = [&](QDialog &dialog) {
        auto *newTiles = dialog.findChild<QCheckBox *>(QStringLiteral("NewTiles1"));
        auto *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        EXPECT_FALSE(ok->isEnabled()) << "two cells match no tile";
        QTest::mouseClick(newTiles, Qt::LeftButton, {}, QPoint(4, newTiles->height() / 2));
        shown = dialog.findChild<QLabel *>(QStringLiteral("PictureSummary1"))->text();
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("PicturePreview1"))->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  QImage(dialogs->pictureToImport, "PNG").convertToFormat(QImage::Format_RGB32))
            << "the map as it will be, its new tile drawn";
        QTest::mouseClick(ok, Qt::LeftButton);
    };
    action("PictureImport1")->trigger();
    EXPECT_EQ(shown, summary);
    EXPECT_EQ(window->panelText(ActionPanel), QStringLiteral("Image de la carte importée, cases changées : 3"));
    EXPECT_EQ(action("Undo1")->text(), QStringLiteral("&Annuler Importer une image de la carte"));
    action("Save1")->trigger();
    EXPECT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join(QLatin1Char('\n'));
    EXPECT_EQ(ReadFile(dialogs->romToOpen), ReadFile(byCli));
    EXPECT_NE(ReadFile(byCli), demo);
}

// New tiles are made only among the image's own tiles; the picture is read before the image.
TEST_F(CliImportPicture, RefusesNewTilesAmongTilesetTilesAndPicturesItCannotRead)
{
    const QString image = WriteFile(dir, QStringLiteral("demo.gbc"), MakeDemoRom(Version::Or));
    const QString notPicture = WriteFile(dir, QStringLiteral("carte.png"), QByteArray("not a picture"));
    const CliRun tileset = RunCli({QStringLiteral("import-picture"), image, QStringLiteral("johto"), notPicture,
                                   QStringLiteral("--new-tiles")});
    EXPECT_EQ(tileset.status, 2);
    const CliRun unreadable = RunCli({QStringLiteral("import-picture"), image, QStringLiteral("johto"), notPicture});
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_TRUE(unreadable.err.contains(QStringLiteral("ce n'est pas une image PNG ou BMP lisible"))) << unreadable.err;
}

// The folder's own render changes nothing, and the companion says so in a folder's words.
TEST_F(CliImportPicture, AFolderItsOwnPictureLeavesIsNotWritten)
{
    const QString folder = dir.filePath(QStringLiteral("sources"));
    ASSERT_FALSE(WriteDemoSources(folder, DemoOptions{Version::Cristal}, SourceSyntax::Modern));
    const QString png = dir.filePath(QStringLiteral("johto.png"));
    ASSERT_EQ(RunCli({QStringLiteral("render"), folder, QStringLiteral("johto"), png, QStringLiteral("--tiles"),
                      QStringLiteral("image")})
                  .status,
              0);
    const CliRun run = RunCli({QStringLiteral("import-picture"), folder, QStringLiteral("johto"), png,
                               QStringLiteral("--tiles"), QStringLiteral("image")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.contains(QStringLiteral("Rien ne change : aucun fichier des sources n'est réécrit."))) << run.out;
}

}  // namespace
