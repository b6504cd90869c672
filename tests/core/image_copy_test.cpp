// A copy of the image holds what a save would write, every kind of edit in it, and changes
// nothing of the document; the image keeps the bytes its file held when read, through edits
// and saves, for a patch to start from.
#include "demo/demo_rom.h"
#include "editor/document.h"
#include "editor/graphics_edits.h"
#include "editor/patch_file.h"
#include "tests/fixtures.h"

#include <gtest/gtest.h>

using namespace zol;

namespace {

constexpr int Label = 0x28;  // a tile of many details in the demo's stream

// Tiles, colours, a location, a name and a cell, none saved.
void EditEverything(Document &document)
{
    ASSERT_TRUE(document.readGraphics() && std::holds_alternative<MapGraphics>(*document.readGraphics()));
    // Made plainer, the tile still fits the room its stream had.
    ASSERT_TRUE(document.startTileStroke(Label, 0, 0));
    for (int pixel = 1; pixel < TilePixelsAcross * TilePixelsAcross; ++pixel)
        document.continueTileStroke(pixel);
    document.endTileStroke();
    ASSERT_TRUE(document.setColour(0, 2, 3, 0x1234));
    ASSERT_FALSE(document.moveArea(3, {10, 20}));
    ASSERT_FALSE(document.renameArea(3, QStringLiteral("BOURG")));
    ASSERT_TRUE(document.loadRegion(Johto));
    ASSERT_TRUE(document.startStroke(5, MapCell{7}));
    document.endStroke();
}

TEST(ImageCopy, ACopyIsWhatASaveWritesAndTheDocumentStaysAsItWas)
{
    QTemporaryDir dir;
    const QByteArray original = MakeDemoRom(Version::Cristal);
    const QString path = WriteFile(dir, QStringLiteral("demo.gbc"), original);
    Document document;
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(path)));
    EditEverything(document);
    const QByteArray inMemory = document.rom().bytes();
    const int steps = document.history().count();

    const QString copy = dir.filePath(QStringLiteral("copy.gbc"));
    const SaveOutcome copied = document.saveCopy(copy);
    ASSERT_FALSE(copied.error);
    EXPECT_TRUE(copied.saved);
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(document.rom().bytes(), inMemory);
    EXPECT_EQ(document.rom().path(), path);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.history().count(), steps);
    EXPECT_FALSE(document.history().isClean());
    EXPECT_FALSE(document.changedOnDisk());

    ASSERT_FALSE(document.save().error);
    EXPECT_EQ(ReadFile(copy), ReadFile(path));
    EXPECT_NE(ReadFile(path), original);
    EXPECT_EQ(document.rom().bytesAsRead(), original);
}

TEST(ImageCopy, AReadOnlyImageIsCopiedWithoutAnEdit)
{
    QTemporaryDir dir;
    const QByteArray original = MakeDemoRom(Version::Or);
    const QString path = WriteFile(dir, QStringLiteral("demo.gbc"), original);
    Document document;
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(path, OpenMode::ReadOnly)));
    const QString copy = dir.filePath(QStringLiteral("copy.gbc"));
    EXPECT_FALSE(document.saveCopy(copy).error);
    EXPECT_EQ(ReadFile(copy), original);
    EXPECT_EQ(document.saveCopy(path).error, (FileError{FileError::Action::Write, path, FileProblem::OpenImage}));
}

// The patch from the image as read gives what a save writes, after a save and more edits.
TEST(ImageCopy, APatchFromTheImageAsReadGivesWhatASaveWrites)
{
    QTemporaryDir dir;
    const QByteArray original = MakeDemoRom(Version::Cristal);
    const QString path = WriteFile(dir, QStringLiteral("demo.gbc"), original);
    Document document;
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(path)));
    EditEverything(document);
    ASSERT_FALSE(document.save().error);
    ASSERT_FALSE(document.moveArea(4, {30, 40}));
    const QString patch = dir.filePath(QStringLiteral("hack.bps"));
    ASSERT_FALSE(ExportImagePatch(document, path, patch));
    const auto applied = ApplyPatchFile(WriteFile(dir, QStringLiteral("clean.gbc"), original), patch);
    ASSERT_TRUE(std::holds_alternative<QByteArray>(applied));
    EXPECT_EQ(std::get<QByteArray>(applied), std::get<QByteArray>(document.bytesToSave()));
    EXPECT_NE(std::get<QByteArray>(applied), ReadFile(path));
}

}  // namespace
