// Another program writes the open image's file: a save asks before writing over it, and with
// nothing unsaved the window shows what the file holds now.
#include "editor/status_text.h"
#include "tests/window/window_helpers.h"
#include "wording/status_texts.h"

#include <QFile>
#include <QTest>
#include <cstdio>

using namespace zol;

namespace {

const QRect MapOnForm(QPoint(8, 72), MapPixelSize);
const qint32 Entry2 = KnownLocationEntryOffset(Version::Or, 2);

class DiskChange : public MainWindowTest {
protected:
    // Writes the file as another program would, in place: one location moved, as
    // "zoltownmap-cli set-location rom.gbc 2 10 20" does, and a cell of Johto's map.
    QByteArray writeElsewhere(int cell, quint8 tile)
    {
        QByteArray bytes = ReadFile(path);
        bytes[Entry2] = 10;
        bytes[Entry2 + 1] = 20;
        bytes[OrJohtoMap + cell] = char(tile);
        WriteFile(dir, QStringLiteral("rom.gbc"), bytes);
        return bytes;
    }
    void paintCell1()
    {
        press("MapBox1", {16, 0});  // tile 0 onto cell 1, which holds 1
        release("MapBox1", {16, 0});
    }
    void pressCtrlS()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    }

    QString path;
};

struct AnswerCase {
    const char *name;
    Dialogs::DiskAnswer answer;
};

class DiskQuestion : public DiskChange, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(DiskQuestion, ASaveAfterAnotherProgramWroteTheFileAsksAndFollowsTheAnswer)
{
    path = openRom('G');
    chooseRegion(Johto);
    paintCell1();
    const QByteArray ours = document().rom().bytes();
    const QByteArray theirs = writeElsewhere(7, 40);
    dialogs->diskAnswers = {GetParam().answer};
    pressCtrlS();

    EXPECT_EQ(dialogs->diskQuestions, std::vector<bool>{true}) << "a reload would drop the painted cell";
    switch (GetParam().answer) {
    case Dialogs::DiskAnswer::Replace:
        EXPECT_EQ(ReadFile(path), ours);
        EXPECT_FALSE(document().isModified());
        break;
    case Dialogs::DiskAnswer::Reload:
        EXPECT_EQ(ReadFile(path), theirs);
        EXPECT_EQ(document().rom().bytes(), theirs);
        EXPECT_EQ(document().map()[1].tile, TestMapByte(Johto, 1));
        EXPECT_EQ(document().map()[7].tile, 40);
        EXPECT_FALSE(document().isModified());
        EXPECT_FALSE(action("Undo1")->isEnabled());
        EXPECT_EQ(control<QComboBox>("RegionCombo1")->currentIndex(), Johto);
        break;
    case Dialogs::DiskAnswer::Cancel:
        EXPECT_EQ(ReadFile(path), theirs);
        EXPECT_EQ(document().rom().bytes(), ours);
        EXPECT_TRUE(document().isModified());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, DiskQuestion,
                         ::testing::Values(AnswerCase{"Replace", Dialogs::DiskAnswer::Replace},
                                           AnswerCase{"Reload", Dialogs::DiskAnswer::Reload},
                                           AnswerCase{"Cancel", Dialogs::DiskAnswer::Cancel}),
                         [](const auto &info) { return std::string(info.param.name); });

// The window's own saves replace the file too; they are no change made elsewhere.
TEST_F(DiskChange, SavesOfItsOwnAskNothingAndReloadNothing)
{
    path = openRom('G');
    chooseRegion(Johto);
    paintCell1();
    pressCtrlS();
    QTest::qWait(400);  // the watch has heard of the save and settled
    EXPECT_NE(window->panelText(0), ReloadedText());
    press("MapBox1", {32, 0});
    release("MapBox1", {32, 0});
    pressCtrlS();
    EXPECT_TRUE(dialogs->diskQuestions.empty());
    EXPECT_EQ(ReadFile(path), document().rom().bytes());
    EXPECT_EQ(document().map()[2].tile, 0);
}

// In place, by a new file renamed over it, then in place again into that new file.
TEST_F(DiskChange, WithNothingUnsavedTheWindowShowsWhatTheFileHoldsNow)
{
    path = openRom('G');
    chooseRegion(Johto);
    chooseMode(1);
    chooseArea(2);
    const QImage shownBefore = screen().copy(MapOnForm);
    const QRect markerBefore = canvas()->markerRect();

    writeElsewhere(5, 40);
    EXPECT_EVENTUALLY_EQ(document().map()[5].tile, 40);
    EXPECT_EQ(document().location(), (TMapLoc{10, 20}));
    EXPECT_NE(canvas()->markerRect(), markerBefore);
    const QRect cell5(5 * 16, 0, 16, 16);
    EXPECT_NE(screen().copy(MapOnForm).copy(cell5), shownBefore.copy(cell5));
    EXPECT_EQ(control<QComboBox>("RegionCombo1")->currentIndex(), Johto);
    EXPECT_EQ(areaList()->currentIndex(), 2);
    EXPECT_TRUE(areaList()->isVisible());
    EXPECT_TRUE(canvas()->markerShown());
    EXPECT_EQ(window->panelText(0), ReloadedText());

    QByteArray bytes = ReadFile(path);
    bytes[OrJohtoMap + 6] = 41;
    const QString replacement = WriteFile(dir, QStringLiteral("rom.gbc.new"), bytes);
    ASSERT_EQ(std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_EVENTUALLY_EQ(document().map()[6].tile, 41);

    bytes[OrJohtoMap + 7] = 42;
    WriteFile(dir, QStringLiteral("rom.gbc"), bytes);
    EXPECT_EVENTUALLY_EQ(document().map()[7].tile, 42);
    EXPECT_TRUE(dialogs->errors.isEmpty());
}

// A file removed is told as missing; one put back at its path later is shown.
TEST_F(DiskChange, AFilePutBackAfterItWasRemovedIsShown)
{
    path = openRom('G');
    chooseRegion(Johto);
    QByteArray bytes = ReadFile(path);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EVENTUALLY_EQ(dialogs->errors.size(), 1);

    bytes[OrJohtoMap + 5] = 40;
    WriteFile(dir, QStringLiteral("rom.gbc"), bytes);
    EXPECT_EVENTUALLY_EQ(document().map()[5].tile, 40);
    EXPECT_EQ(dialogs->errors.size(), 1);
}

// Unsaved changes are never dropped by a write elsewhere; once undone, the file is read.
TEST_F(DiskChange, UnsavedChangesWaitForTheSaveUntilUndone)
{
    path = openRom('G');
    chooseRegion(Johto);
    paintCell1();
    writeElsewhere(5, 40);
    QTest::qWait(400);
    EXPECT_EQ(document().map()[1].tile, 0);
    EXPECT_EQ(document().map()[5].tile, TestMapByte(Johto, 5));

    action("Undo1")->trigger();
    EXPECT_EVENTUALLY_EQ(document().map()[5].tile, 40);
}

}  // namespace
