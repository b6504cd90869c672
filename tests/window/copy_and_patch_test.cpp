// "Enregistrer une copie sous…" and "Exporter un patch…": the image with its edits written
// elsewhere, the open image, its file and the window left as they were.
#include "tests/window/window_helpers.h"

#include "editor/patch_file.h"
#include "wording/file_errors.h"
#include "wording/status_texts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <unistd.h>

using namespace zol;

namespace {

class CopyAndPatch : public MainWindowTest {
protected:
    // The test image, its Johto map loaded and cell 1 painted with tile 0: an unsaved edit.
    void openAndPaint()
    {
        path = openRom('G');
        original = ReadFile(path);
        chooseRegion(Johto);
        paintCell(1);
    }
    void paintCell(int cell)
    {
        press("MapBox1", {16 * cell, 0});
        release("MapBox1", {16 * cell, 0});
    }
    void pressCtrlShiftS()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // What a save writes, the window's edits kept.
    QByteArray savedBytes() const { return std::get<QByteArray>(document().bytesToSave()); }

    QString path;
    QByteArray original;
};

TEST_F(CopyAndPatch, TheItemsHaveTheirTextsAndWaitForAnImage)
{
    EXPECT_EQ(action("SaveCopy1")->text(), QStringLiteral("Enregistrer une &copie sous…"));
    EXPECT_EQ(action("SaveCopy1")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_EQ(action("PatchExport1")->text(), QStringLiteral("Exporter un &patch…"));
    EXPECT_FALSE(action("SaveCopy1")->isEnabled());
    EXPECT_FALSE(action("PatchExport1")->isEnabled());
    openRom('G');
    EXPECT_TRUE(action("SaveCopy1")->isEnabled());
    EXPECT_TRUE(action("PatchExport1")->isEnabled());
    const InLanguage english(UiLanguage::English);
    EXPECT_EQ(action("SaveCopy1")->text(), QStringLiteral("Save a &Copy As…"));
    EXPECT_EQ(action("PatchExport1")->text(), QStringLiteral("Export &Patch…"));
}

TEST_F(CopyAndPatch, ACopyHoldsEveryEditAndLeavesTheImageItsFileAndTheWindowAsTheyWere)
{
    openAndPaint();
    const QString title = window->windowTitle();
    const QString undo = action("Undo1")->text();
    const QString copy = dir.filePath(QStringLiteral("copy.gbc"));
    dialogs->copyToSave = copy;
    pressCtrlShiftS();

    EXPECT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join(' ').toStdString();
    EXPECT_EQ(ReadFile(copy), savedBytes());
    EXPECT_NE(ReadFile(copy), original);
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(document().rom().path(), path);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(action("Undo1")->text(), undo);
    EXPECT_EQ(window->panelText(ActionPanel), CopySavedText(copy));
    EXPECT_EQ(window->panelText(ActionPanel), QStringLiteral("Copie enregistrée dans copy.gbc"));

    // The watch is still on the image's file: with nothing unsaved, another program's write is shown.
    action("Undo1")->trigger();
    QByteArray theirs = original;
    theirs[OrJohtoMap + 5] = 40;
    WriteFile(dir, QStringLiteral("rom.gbc"), theirs);
    EXPECT_EVENTUALLY_EQ(document().map()[5].tile, 40);
}

TEST_F(CopyAndPatch, ACopyOntoTheOpenImageIsRefusedHoweverItIsNamed)
{
    openAndPaint();
    const QString link = dir.filePath(QStringLiteral("link.gbc")), hardLink = dir.filePath(QStringLiteral("hard.gbc"));
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(hardLink).constData()), 0);
    const QString status = window->panelText(ActionPanel);
    for (const QString &target : {path, link, hardLink, dir.filePath(QStringLiteral("./rom.gbc"))}) {
        dialogs->errors.clear();
        dialogs->copyToSave = target;
        action("SaveCopy1")->trigger();
        EXPECT_EQ(dialogs->errors, QStringList{FileErrorText({FileError::Action::Write, target, FileProblem::OpenImage})});
    }
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(window->panelText(ActionPanel), status);
}

// A copy of a read-only image with no edits is the file itself, byte for byte.
TEST_F(CopyAndPatch, AReadOnlyImageIsCopiedAsItIs)
{
    path = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    window->OpenFileAtStart(path, OpenMode::ReadOnly);
    ASSERT_TRUE(document().isReadOnly());
    EXPECT_TRUE(action("SaveCopy1")->isEnabled());
    dialogs->copyToSave = dir.filePath(QStringLiteral("copy.gbc"));
    action("SaveCopy1")->trigger();
    EXPECT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join(' ').toStdString();
    EXPECT_EQ(ReadFile(dialogs->copyToSave), ReadFile(path));
}

// The original offered is the image's file, taken as it was opened though it was saved since;
// the patch turns it into the image with its unsaved edits too.
TEST_F(CopyAndPatch, APatchAppliedToTheImageAsOpenedGivesTheEditedImageExactly)
{
    openAndPaint();
    action("Save1")->trigger();
    paintCell(2);
    ASSERT_NE(ReadFile(path), original);
    const QString clean = WriteFile(dir, QStringLiteral("clean.gbc"), original);
    dialogs->patchOriginal = path;
    dialogs->patchToExport = dir.filePath(QStringLiteral("hack.bps"));
    action("PatchExport1")->trigger();

    EXPECT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join(' ').toStdString();
    EXPECT_EQ(dialogs->patchOriginalOffered, path);
    EXPECT_EQ(dialogs->patchOffered, dir.filePath(QStringLiteral("rom.bps")));
    EXPECT_EQ(window->panelText(ActionPanel), PatchExportedText(dialogs->patchToExport));
    const auto applied = ApplyPatchFile(clean, dialogs->patchToExport);
    ASSERT_TRUE(std::holds_alternative<QByteArray>(applied));
    EXPECT_EQ(std::get<QByteArray>(applied), savedBytes());
    EXPECT_TRUE(document().isModified());

    // Another original is read as it is now; the patch refuses any other.
    QByteArray other = original;
    other[100] = 'o';
    dialogs->patchOriginal = WriteFile(dir, QStringLiteral("other.gbc"), other);
    action("PatchExport1")->trigger();
    const auto fromOther = ApplyPatchFile(dialogs->patchOriginal, dialogs->patchToExport);
    ASSERT_TRUE(std::holds_alternative<QByteArray>(fromOther));
    EXPECT_EQ(std::get<QByteArray>(fromOther), savedBytes());
    const auto refused = ApplyPatchFile(clean, dialogs->patchToExport);
    ASSERT_TRUE(std::holds_alternative<FileError>(refused));
    EXPECT_EQ(std::get<FileError>(refused).problem, FileProblem::PatchOtherOriginal);

    dialogs->patchToExport = path;
    action("PatchExport1")->trigger();
    EXPECT_EQ(dialogs->errors, QStringList{FileErrorText({FileError::Action::Write, path, FileProblem::OpenImage})});
    // Nor does a patch replace its original.
    dialogs->patchToExport = dialogs->patchOriginal;
    action("PatchExport1")->trigger();
    ASSERT_EQ(dialogs->errors.size(), 2);
    EXPECT_EQ(dialogs->errors[1], FileErrorText({FileError::Action::Write, dialogs->patchOriginal, FileProblem::PatchOriginal}));
    EXPECT_EQ(ReadFile(dialogs->patchOriginal), other);
}

// The real file dialogs of the two items: their titles, filters and first choices.
TEST(CopyAndPatchDialogs, CarryTheirTitlesFiltersAndChoices)
{
    const QString rom = QDir::temp().filePath(QStringLiteral("rom.gbc")), patch = QDir::temp().filePath(QStringLiteral("rom.bps"));
    const QString roms = QStringLiteral("Roms Game Boy Color (*.gb *.gbc)");
    const struct {
        std::function<QString(QtDialogs &)> choose;
        QString title;
        QString filter;
        QFileDialog::AcceptMode mode;
        QString suffix;
        QString selected;
    } cases[] = {
        {[](QtDialogs &d) { return d.chooseCopyToSave(nullptr); }, QStringLiteral("Enregistrer une copie sous..."), roms,
         QFileDialog::AcceptSave, QStringLiteral("gbc"), {}},
        {[&](QtDialogs &d) { return d.choosePatchOriginal(nullptr, rom); },
         QStringLiteral("Exporter un patch : l'image d'origine..."), roms, QFileDialog::AcceptOpen, {}, rom},
        {[&](QtDialogs &d) { return d.choosePatchToExport(nullptr, patch); }, QStringLiteral("Exporter un patch vers..."),
         QStringLiteral("Patchs BPS (*.bps)"), QFileDialog::AcceptSave, QStringLiteral("bps"), patch},
    };
    for (const auto &dialog : cases) {
        SCOPED_TRACE(dialog.title.toStdString());
        CheckFileDialog(dialog.choose, [&](QFileDialog *shown) {
            EXPECT_EQ(shown->windowTitle(), dialog.title);
            EXPECT_EQ(shown->nameFilters(), QStringList{dialog.filter});
            EXPECT_EQ(shown->acceptMode(), dialog.mode);
            EXPECT_EQ(shown->defaultSuffix(), dialog.suffix);
            if (!dialog.selected.isEmpty()) {
                EXPECT_EQ(shown->directory().absolutePath(), QFileInfo(dialog.selected).absolutePath());
            }
        });
    }
}

}  // namespace
