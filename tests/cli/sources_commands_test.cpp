// The companion on a disassembly's folder: it reads what the image built from it holds, and
// each edit rewrites its own line or byte.
#include "tests/cli/cli_helpers.h"
#include "tests/fixtures.h"

#include "demo/demo_rom.h"
#include "demo/demo_sources.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <gtest/gtest.h>

using namespace zol;

namespace {

struct Demo {
    QTemporaryDir dir;
    QString folder;
    QString image;

    Demo(const DemoOptions &options, SourceSyntax syntax)
    {
        folder = QDir(dir.path()).filePath(QStringLiteral("tree"));
        EXPECT_FALSE(WriteDemoSources(folder, options, syntax));
        image = WriteFile(dir, QStringLiteral("demo.gbc"), MakeDemoRom(options));
    }
    QString file(const QString &name) const { return QDir(folder).filePath(name); }
    // Every file of the tree with its bytes.
    std::map<QString, QByteArray> files() const
    {
        std::map<QString, QByteArray> read;
        for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            read[QDir(folder).relativeFilePath(path)] = ReadFile(path);
        }
        return read;
    }
};

// The CSV's columns but the entry's offset, which a tree has none of.
QStringList WithoutOffsets(const QString &csv)
{
    QStringList lines = csv.split(u'\n');
    for (QString &line : lines) {
        QStringList fields = line.split(u',');
        if (fields.size() > 4)
            fields.removeAt(4);
        line = fields.join(u',');
    }
    return lines;
}

struct SyntaxCase {
    const char *name;
    DemoOptions options;
    SourceSyntax syntax;
};

class CliFolderAndImage : public testing::TestWithParam<SyntaxCase> {};

// Rendered with their own tiles and listed, a folder and its image are the same.
TEST_P(CliFolderAndImage, RenderAndListTheSame)
{
    const Demo demo(GetParam().options, GetParam().syntax);
    for (const char *region : {"johto", "kanto"}) {
        const QString fromFolder = QDir(demo.dir.path()).filePath(QStringLiteral("folder.png"));
        const QString fromImage = QDir(demo.dir.path()).filePath(QStringLiteral("image.png"));
        for (const auto &[input, output] : {std::pair(demo.folder, fromFolder), std::pair(demo.image, fromImage)}) {
            const CliRun run = RunCli({QStringLiteral("render"), input, QLatin1String(region), output,
                                       QStringLiteral("--tiles"), QStringLiteral("image"), QStringLiteral("--locations")});
            ASSERT_EQ(run.status, 0) << run.err;
        }
        EXPECT_EQ(QImage(fromFolder), QImage(fromImage)) << region;
    }
    const CliRun folder = RunCli({QStringLiteral("locations"), demo.folder});
    const CliRun image = RunCli({QStringLiteral("locations"), demo.image});
    ASSERT_EQ(folder.status, 0) << folder.err;
    EXPECT_EQ(WithoutOffsets(folder.out), WithoutOffsets(image.out));
    const CliRun folderColours = RunCli({QStringLiteral("colours"), demo.folder});
    EXPECT_EQ(folderColours.out, RunCli({QStringLiteral("colours"), demo.image}).out) << folderColours.err;
}

INSTANTIATE_TEST_SUITE_P(Demos, CliFolderAndImage,
                         testing::Values(SyntaxCase{"OrModern", {Version::Or, Language::English}, SourceSyntax::Modern},
                                         SyntaxCase{"CristalOld", {Version::Cristal, Language::English}, SourceSyntax::Old}),
                         [](const auto &info) { return std::string(info.param.name); });

struct EditCase {
    const char *name;
    QStringList arguments;  // after the command's name and the folder
    QString file;           // the one file the edit changes
};

class CliFolderEdit : public testing::TestWithParam<EditCase> {};

// Each command that edits writes one file of the tree, one line or byte of it.
TEST_P(CliFolderEdit, ChangesOnlyItsOwnFile)
{
    const Demo demo({Version::Cristal}, SourceSyntax::Modern);
    const auto before = demo.files();
    QStringList arguments = GetParam().arguments;
    arguments.insert(1, demo.folder);
    const CliRun run = RunCli(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto after = demo.files();
    for (const auto &[file, bytes] : before)
        EXPECT_EQ(after.at(file) != bytes, file == GetParam().file) << file;
    const QByteArray &old = before.at(GetParam().file), &now = after.at(GetParam().file);
    if (GetParam().file.endsWith(QLatin1String(".bin"))) {
        EXPECT_EQ(ChangedOffsets(old, now).size(), 1);
        return;
    }
    const QList<QByteArray> oldLines = old.split('\n'), newLines = now.split('\n');
    ASSERT_EQ(oldLines.size(), newLines.size());
    int changed = 0;
    for (qsizetype line = 0; line < oldLines.size(); ++line)
        changed += oldLines[line] != newLines[line];
    EXPECT_EQ(changed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CliFolderEdit,
    testing::Values(
        EditCase{"SetLocation", {QStringLiteral("set-location"), QStringLiteral("3"), QStringLiteral("50"), QStringLiteral("60")},
                 QStringLiteral("data/maps/landmarks.asm")},
        EditCase{"RenameArea", {QStringLiteral("rename-area"), QStringLiteral("3"), QStringLiteral("Nouveau")},
                 QStringLiteral("data/maps/landmarks.asm")},
        EditCase{"SetColour", {QStringLiteral("set-colour"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"),
                               QStringLiteral("#F8F8F8")},
                 QStringLiteral("gfx/pokegear/pokegear_f.pal")},
        EditCase{"SetPalette", {QStringLiteral("set-palette"), QStringLiteral("5"), QStringLiteral("4")},
                 QStringLiteral("gfx/pokegear/town_map_palette_map.asm")}),
    [](const auto &info) { return std::string(info.param.name); });

// A map written back through import-map changes its .bin's bytes only; what an edit saved is said in files.
TEST(CliFolder, ImportMapWritesTheBin)
{
    const Demo demo({Version::Or}, SourceSyntax::Modern);
    const QString map = QDir(demo.dir.path()).filePath(QStringLiteral("johto.map"));
    ASSERT_EQ(RunCli({QStringLiteral("export-map"), demo.folder, QStringLiteral("johto"), map}).status, 0);
    QByteArray cells = ReadFile(map);
    cells[7] = char(quint8(cells[7]) == 1 ? 2 : 1);
    WriteFile(demo.dir, QStringLiteral("johto.map"), cells);
    const QByteArray before = ReadFile(demo.file(QStringLiteral("gfx/pokegear/johto.bin")));
    const CliRun run = RunCli({QStringLiteral("import-map"), demo.folder, QStringLiteral("johto"), map});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ChangedOffsets(before, ReadFile(demo.file(QStringLiteral("gfx/pokegear/johto.bin")))), QList<qint64>{7});

    const CliRun renamed = RunCli({QStringLiteral("rename-area"), demo.folder, QStringLiteral("3"), QStringLiteral("Nouveau")});
    ASSERT_EQ(renamed.status, 0) << renamed.err;
    EXPECT_TRUE(renamed.out.endsWith(QStringLiteral(", sources sauvées (1 fichier(s) écrit(s)).\n"))) << renamed.out;
}

// set-palette works on images too, and what only images take refuses a folder, saying so.
TEST(CliFolder, SetPaletteOnAnImageAndRefusalsOfFolders)
{
    const Demo demo({Version::Or}, SourceSyntax::Modern);
    const QByteArray image = ReadFile(demo.image);
    const CliRun set = RunCli({QStringLiteral("set-palette"), demo.image, QStringLiteral("5"), QStringLiteral("4")});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(ChangedOffsets(image, ReadFile(demo.image)).size(), 1);
    EXPECT_EQ(RunCli({QStringLiteral("set-palette"), demo.image, QStringLiteral("500"), QStringLiteral("4")}).status, 2);

    const auto before = demo.files();
    const QString copy = QDir(demo.dir.path()).filePath(QStringLiteral("copy.gbc"));
    for (const QStringList &arguments :
         {QStringList{QStringLiteral("set-location"), demo.folder, QStringLiteral("3"), QStringLiteral("5"),
                      QStringLiteral("6"), QStringLiteral("--output"), copy},
          QStringList{QStringLiteral("patch"), demo.image, demo.folder, copy},
          QStringList{QStringLiteral("export-locations"), demo.folder, demo.file(QStringLiteral("data/maps/landmarks.asm"))}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 1) << arguments.join(u' ');
        EXPECT_TRUE(run.err.contains(QStringLiteral("« %1 » est un dossier de désassemblage").arg(demo.folder))) << run.err;
    }
    EXPECT_EQ(demo.files(), before);
    const CliRun info = RunCli({QStringLiteral("info"), demo.folder});
    EXPECT_TRUE(info.out.contains(QStringLiteral("Worldmap Johto : gfx/pokegear/johto.bin"))) << info.out << info.err;
}

}  // namespace
