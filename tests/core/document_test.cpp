// The document every edit goes through: what it refuses and what it tells its views.
#include "editor/document.h"
#include "editor/picture_file.h"
#include "tests/fixtures.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace zol;

namespace {

TEST(Document, RefusesAnImageThatCouldNotBeSavedBack)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G'));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    Document document;
    const auto opened = document.open(path);
    ASSERT_TRUE(std::holds_alternative<FileError>(opened));
    EXPECT_TRUE(std::get<FileError>(opened).message().contains(QStringLiteral("en lecture seule")));
    EXPECT_FALSE(document.hasImage());
}

TEST(Document, TellsItsViewsWhatChanged)
{
    QTemporaryDir dir;
    Document document;
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('G')))));
    QSignalSpy cells(&document, &Document::cellsChanged);
    QSignalSpy modified(&document, &Document::modifiedChanged);
    QSignalSpy area(&document, &Document::areaChanged);
    document.loadRegion(Johto);
    document.startStroke(0, MapCell{quint8(40)});
    document.continueStroke(2);
    document.endStroke();
    EXPECT_EQ(cells.size(), 3) << "each cell painted, then the step taken";
    EXPECT_EQ(modified.size(), 1);
    document.history().undo();
    EXPECT_EQ(document.map()[1].tile, TestMapByte(Johto, 1));
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(modified.size(), 2);
    ASSERT_FALSE(document.moveArea(3, {10, 20}));
    EXPECT_EQ(area.size(), 1);
    EXPECT_EQ(document.locPos(), KnownLocationEntryOffset(Version::Or, 3));
    EXPECT_TRUE(document.isModified());
}

TEST(PictureFile, APictureThatCannotBeEncodedIsAFailureAndWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map.png"));
    const auto error = WritePicture(path, QImage(), "png");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(),
              QStringLiteral("Impossible d'enregistrer le fichier « %1 » : l'image PNG n'a pas pu être encodée.").arg(path));
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
