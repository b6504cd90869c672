// "Edition → Renommer la zone…" (F2) in mode 2: the dialog, its live checks, the list of names
// and the step it leaves in the history.
#include "tests/window/window_helpers.h"

#include "demo/demo_rom.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zol;

namespace {

class RenameArea : public MainWindowTest {
protected:
    // Opens a demo image in mode 2 with an area chosen.
    void openInMode2(const DemoOptions &options, int item)
    {
        dialogs->romToOpen = WriteFile(dir, QStringLiteral("rom.gbc"), MakeDemoRom(options));
        action("Open1")->trigger();
        chooseMode(1);
        chooseArea(item);
    }
    // What the dialog showed when it opened, and what it said once `typed` was typed.
    struct Seen {
        QString name, check;
        bool okEnabled = false;
    };
    // Types the name into the dialog F2 opens; OK is pressed when `accept` and enabled,
    // else Cancel.
    Seen renameWithF2(const QString &typed, bool accept = true)
    {
        Seen seen;
        dialogs->onModal = [&](QDialog &dialog) {
            auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit1"));
            seen.name = edit->text();
            edit->setText(typed);
            seen.check = dialog.findChild<QLabel *>(QStringLiteral("NameCheck1"))->text();
            QDialogButtonBox *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("RenameButtons1"));
            QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
            seen.okEnabled = ok->isEnabled();
            (accept && ok->isEnabled() ? ok : buttons->button(QDialogButtonBox::Cancel))->click();
        };
        if (!QTest::qWaitForWindowActive(window.get()))
            ADD_FAILURE() << "the window is not active";
        QTest::keyClick(window.get(), Qt::Key_F2);
        return seen;
    }
};

TEST_F(RenameArea, F2RenamesTheChosenAreaAsOneStepAndTheListShowsTheImagesNames)
{
    openInMode2({Version::Cristal}, 1);
    EXPECT_EQ(action("RenameArea1")->text(), QStringLiteral("Re&nommer la zone…"));
    const Seen seen = renameWithF2(QString::fromUtf8("Bourg¯Neuf"));
    EXPECT_EQ(dialogs->modalRuns, 1);
    EXPECT_EQ(seen.name, QStringLiteral("Bourg Geon"));
    EXPECT_TRUE(seen.okEnabled);
    EXPECT_TRUE(document().isModified());
    // One name differs from the French games' now: the list shows the names the image stores.
    EXPECT_EQ(areaList()->itemText(1), QStringLiteral("Bourg Neuf"));
    EXPECT_EQ(areaList()->itemText(61), QStringLiteral("Carmin sur Mer"));
    EXPECT_EQ(areaList()->currentIndex(), 1);
    EXPECT_EQ(action("Undo1")->text(), QStringLiteral("&Annuler Renommer Bourg Geon"));

    action("Undo1")->trigger();
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(areaList()->itemText(1), QStringLiteral("Bourg Geon"));
    EXPECT_EQ(areaList()->itemText(70), QStringLiteral("Tour Radio Lavanville"));  // the program's list again
    EXPECT_EQ(areaList()->currentIndex(), 1);
}

// A name the checks refuse keeps OK disabled, says why, and changes nothing.
TEST_F(RenameArea, TheDialogChecksAsTheUserTypes)
{
    openInMode2({Version::Or, Language::English}, 3);
    const QByteArray opened = document().rom().bytes();
    Seen seen = renameWithF2(QString::fromUtf8("Ñandú"));
    EXPECT_EQ(seen.name, QStringLiteral("Area 3's Gate"));
    EXPECT_FALSE(seen.okEnabled);
    EXPECT_EQ(seen.check, QStringLiteral("Le caractère « Ñ » (position 1) n'existe pas dans la table de caractères de "
                                         "l'image."));
    EXPECT_EQ(document().rom().bytes(), opened);
    EXPECT_FALSE(document().isModified());

    seen = renameWithF2(QString::fromUtf8("ABCDEFGH¯KLM"));
    EXPECT_TRUE(seen.okEnabled);
    EXPECT_EQ(seen.check, QString());
    EXPECT_EQ(areaList()->itemText(3), QStringLiteral("ABCDEFGH KLM"));
}

// The Crystal hack's names: its own characters, ended by $53, and 23 bytes at most.
TEST_F(RenameArea, TheThreeRegionHackTakesNamesOf23BytesInItsOwnCharacters)
{
    DemoOptions options{Version::Cristal, Language::English};
    options.polished = true;
    openInMode2(options, 0);
    Seen seen = renameWithF2(QStringLiteral("Twenty three characters"));
    EXPECT_EQ(seen.name, QString::fromUtf8("Johto Café 0"));
    EXPECT_FALSE(seen.okEnabled);
    EXPECT_EQ(seen.check, QStringLiteral("Nom trop long : 24 octets avec sa fin, le jeu n'en copie que 23."));

    seen = renameWithF2(QString::fromUtf8("Route 2's Café¯(Johto)"));
    EXPECT_TRUE(seen.okEnabled) << seen.check.toStdString();
    EXPECT_EQ(areaList()->itemText(0), QString::fromUtf8("Route 2's Café (Johto)"));
    const qint64 name = document().rom().namePool()->start;
    EXPECT_EQ(document().rom().bytes().mid(name, 22),
              QByteArray("\x91\xAE\xB4\xB3\xA4\x7F\xE2\xC5\x7F\x82\xA0\xA5\xC8\x5E\x9A\x89\xAE\xA7\xB3\xAE\x9B\x53", 22));
}

TEST_F(RenameArea, OnlyTheAreaModeWithAChosenAreaOffersIt)
{
    dialogs->romToOpen = WriteFile(dir, QStringLiteral("rom.gbc"), MakeDemoRom({Version::Or, Language::English}));
    action("Open1")->trigger();
    EXPECT_FALSE(action("RenameArea1")->isEnabled());
    chooseMode(1);
    EXPECT_FALSE(action("RenameArea1")->isEnabled()) << "no area chosen yet";
    chooseArea(3);
    EXPECT_TRUE(action("RenameArea1")->isEnabled());
    chooseMode(0);
    EXPECT_FALSE(action("RenameArea1")->isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F2);
    EXPECT_EQ(dialogs->modalRuns, 0);
}

}  // namespace
