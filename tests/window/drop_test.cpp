// Files dropped on the window: images open as with "Ouvrir", Worldmaps import, the rest is refused.
#include "tests/window/window_helpers.h"

#include "demo/demo_sources.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <unistd.h>

using namespace zol;

namespace {

// Plays the platform's part in a drag by sending its events to the window's QWindow instead of
// calling a handler, so Qt itself finds the widget under the point.
class FileDrop : public MainWindowTest {
protected:
    // Drags the urls over a point of the client area and drops them there if the window takes
    // the drag, as the platform does; returns whether it took it. The window acts on a drop
    // once the drop has returned, so that happens here too.
    bool drop(const QList<QUrl> &urls, QPoint formPixel = {150, 200})
    {
        // The drag events keep only a pointer to this data, so it has to outlive them all, up to
        // the end of the drop.
        QMimeData data;
        data.setUrls(urls);
        QWindow *target = window->windowHandle();
        // Tests give points counted from the Form widget, while the events need them counted from
        // the window's own corner.
        const QPoint at = widget("Form")->mapTo(window.get(), formPixel);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        // The answer to the move decides, as it is the last one before the button would be
        // released. A refused drag ends with a leave event, so the next drag in the same test
        // starts afresh.
        if (!move.isAccepted()) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(target, &leave);
            return false;
        }
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        QCoreApplication::sendPostedEvents();
        return true;
    }
    // For files that exist. Tests of an absent file call drop() with a path that was never
    // written.
    bool dropFile(const QString &name, const QByteArray &bytes, QPoint formPixel = {150, 200})
    {
        return drop({QUrl::fromLocalFile(WriteFile(dir, name, bytes))}, formPixel);
    }
};

QByteArray Worldmap(char tile)
{
    return QByteArray(MapBytes, tile);
}

// ---- Images ----

// An image that could not be saved back where it lies opens read-only, dropped or not.
TEST_F(FileDrop, AnImageThatCouldNotBeSavedBackOpensReadOnly)
{
    // Permission bits do not hold root back, so the file below would still be writable and the
    // image would not open read-only.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const QString path = WriteFile(dir, QStringLiteral("read-only.gbc"), MakeTestRom('G'));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    EXPECT_TRUE(drop({QUrl::fromLocalFile(path)}));

    ASSERT_TRUE(document().hasImage());
    EXPECT_TRUE(document().isReadOnly());
    EXPECT_EQ(window->panelText(1), QStringLiteral("Or, lecture seule"));
    EXPECT_TRUE(dialogs->errors.isEmpty());
    EXPECT_FALSE(action("Open1")->isEnabled());
}

// The label becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. The point is counted from the Form widget, as in drop().
struct ImageDropCase {
    const char *label;
    const char *name;
    QPoint at;
};

class DroppingAnImage : public FileDrop, public ::testing::WithParamInterface<ImageDropCase> {};

TEST_P(DroppingAnImage, BeforeAnyOpensItAsOuvrirDoes)
{
    const auto [label, name, at] = GetParam();
    const QString path = WriteFile(dir, QString::fromLatin1(name), MakeTestRom('S'));
    EXPECT_TRUE(drop({QUrl::fromLocalFile(path)}, at));

    ASSERT_TRUE(document().hasImage());
    EXPECT_EQ(document().rom().path(), path);
    EXPECT_EQ(window->panelText(1), QStringLiteral("Version Argent"));
    EXPECT_FALSE(action("Open1")->isEnabled());
    EXPECT_TRUE(action("Save1")->isEnabled());
    EXPECT_TRUE(widget("TileBox1")->isVisible());
    EXPECT_TRUE(widget("RegionCombo1")->isEnabled());
    // Opening shows the tiles and enables the choice of region, but the map stays hidden until a
    // region is chosen.
    EXPECT_FALSE(widget("MapBox1")->isVisible());
    EXPECT_FALSE(document().isModified());
}

INSTANTIATE_TEST_SUITE_P(Files, DroppingAnImage,
                         ::testing::Values(ImageDropCase{"OnTheForm", "rom.gbc", {150, 200}},
                                           ImageDropCase{"UpperCaseOnTheStatusBar", "ROM.GB", {5, 380}}),
                         [](const auto &info) { return std::string(info.param.label); });

// Three drops on one window: wrong contents, no file, then a good image. The first two must leave
// opening possible, or the third would be refused as a second image.
TEST_F(FileDrop, ADroppedImageGoesThroughTheSameChecksAsOuvrir)
{
    EXPECT_TRUE(dropFile(QStringLiteral("bad.gbc"), MakeTestRom('X')));
    EXPECT_EQ(dialogs->invalidRomWarnings, 1);
    EXPECT_EQ(window->panelText(1), QStringLiteral("Rom non valide"));
    EXPECT_FALSE(document().hasImage());
    EXPECT_TRUE(action("Open1")->isEnabled());

    // The drag is taken although the file does not exist: the failure shows only when the file is
    // opened, as an error message.
    EXPECT_TRUE(drop({QUrl::fromLocalFile(dir.filePath(QStringLiteral("absent.gbc")))}));
    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_TRUE(action("Open1")->isEnabled());

    EXPECT_TRUE(dropFile(QStringLiteral("good.gbc"), MakeTestRom('G')));
    EXPECT_EQ(game(), Version::Or);
}

// Unlike the refused drops further down, this one is taken and then answered with a message. The
// dropped image is of another version, so game() would show a replacement.
TEST_F(FileDrop, AnImageDroppedOnceOneIsOpenIsRefusedWithAMessage)
{
    const QString opened = openRom('G');
    chooseRegion(Johto);
    const MapCells map = document().map();
    EXPECT_TRUE(dropFile(QStringLiteral("other.gbc"), MakeTestRom('A')));
    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_EQ(dialogs->errors[0], QStringLiteral("Une Rom est déjà ouverte. Relancez le programme pour en éditer une autre."));
    EXPECT_EQ(document().rom().path(), opened);
    EXPECT_EQ(game(), Version::Or);
    EXPECT_EQ(document().map(), map);
}

// A disassembly's folder dropped opens its sources, as "Ouvrir un désassemblage…" does; once a
// document is open, another is refused as an image is.
TEST_F(FileDrop, AFolderDroppedOpensItsSources)
{
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("pokegold"));
    ASSERT_FALSE(WriteDemoSources(folder, DemoOptions{}, SourceSyntax::Modern));
    EXPECT_TRUE(drop({QUrl::fromLocalFile(folder)}));
    EXPECT_TRUE(document().isSources());
    EXPECT_EQ(document().path(), folder);
    EXPECT_TRUE(drop({QUrl::fromLocalFile(folder)}));
    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_EQ(dialogs->errors[0], QStringLiteral("Un désassemblage est déjà ouvert. Relancez le programme pour en éditer un autre."));
    EXPECT_EQ(document().path(), folder);
}

// ---- Worldmaps ----

TEST_F(FileDrop, AWorldmapDroppedOverALoadedMapIsImportedAsOneStep)
{
    openRom('G');
    chooseRegion(Johto);
    const MapCells before = document().map();
    EXPECT_TRUE(dropFile(QStringLiteral("town.map"), Worldmap(9), {250, 20}));
    MapCells imported;
    imported.fill(MapCell{9});
    EXPECT_EQ(document().map(), imported);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(window->panelText(0), QStringLiteral("Worldmap importée : 360 octets sur 360"));
    EXPECT_EQ(action("Undo1")->text(), QStringLiteral("&Annuler Importer Worldmap"));

    action("Undo1")->trigger();
    EXPECT_EQ(document().map(), before);
    EXPECT_FALSE(action("Undo1")->isEnabled());
}

TEST_F(FileDrop, AnUnreadableWorldmapIsReportedAsOnImport)
{
    openRom('G');
    chooseRegion(Johto);
    const MapCells map = document().map();
    // The drag is taken, and reading the file fails afterwards. That must leave no empty undo step
    // and no modified state behind.
    EXPECT_TRUE(drop({QUrl::fromLocalFile(dir.filePath(QStringLiteral("absent.map")))}));
    EXPECT_EQ(dialogs->errors.size(), 1);
    EXPECT_EQ(document().map(), map);
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(action("Undo1")->isEnabled());
}

TEST_F(FileDrop, AWorldmapIsNotTakenOverAReadOnlyImage)
{
    const QByteArray original = MakeTestRom('G');
    // The file itself may be written; the open mode alone makes the image read-only. The Worldmap
    // is refused while still being dragged, so no error message follows.
    window->OpenFileAtStart(WriteFile(dir, QStringLiteral("rom.gbc"), original), OpenMode::ReadOnly);
    chooseRegion(Johto);
    EXPECT_FALSE(dropFile(QStringLiteral("town.map"), Worldmap(9)));
    EXPECT_EQ(document().rom().bytes(), original);
    EXPECT_TRUE(dialogs->errors.isEmpty());
}

// ---- Refused drops ----

TEST_F(FileDrop, OtherDropsAreRefusedAndChangeNothing)
{
    const QString worldmap = WriteFile(dir, QStringLiteral("town.map"), Worldmap(9));
    const QString rom = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    // The same Worldmap is tried in two states that cannot take it, first without an image and
    // then without a region. The cases below run with both in place, so only what is dropped can
    // cause their refusal.
    EXPECT_FALSE(drop({QUrl::fromLocalFile(worldmap)})) << "a Worldmap with no image open";

    openRom('G');
    EXPECT_FALSE(drop({QUrl::fromLocalFile(worldmap)})) << "a Worldmap before a region is loaded";
    chooseRegion(Johto);
    const MapCells map = document().map();
    // Each case has one thing wrong. The file without extension holds a full Worldmap, the two
    // files would each be taken alone, and the address that is not local ends in .map.
    const struct {
        const char *what;
        QList<QUrl> urls;
    } cases[] = {
        {"another kind of file", {QUrl::fromLocalFile(WriteFile(dir, QStringLiteral("notes.txt"), "text"))}},
        {"a file without extension", {QUrl::fromLocalFile(WriteFile(dir, QStringLiteral("map"), Worldmap(3)))}},
        {"two files at once", {QUrl::fromLocalFile(worldmap), QUrl::fromLocalFile(rom)}},
        {"a file that is not local", {QUrl(QStringLiteral("https://example.org/town.map"))}},
        {"no file", {}},
    };
    for (const auto &[what, urls] : cases)
        EXPECT_FALSE(drop(urls)) << what;
    // Checked once after the loop, for all the cases together: a drop that had imported something
    // would have left a changed map or an undo step.
    EXPECT_EQ(document().map(), map);
    EXPECT_FALSE(document().isModified());
    EXPECT_TRUE(dialogs->errors.isEmpty());
    EXPECT_FALSE(action("Undo1")->isEnabled());
}

}  // namespace
