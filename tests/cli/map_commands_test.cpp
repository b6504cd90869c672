// zoltownmap-cli's Worldmap files: export-map, import-map, and writes that fail.
#include "tests/cli/cli_helpers.h"
#include "tests/fixtures.h"

#include "demo/demo_polished.h"
#include "demo/demo_rom.h"
#include "rom/layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace zol;

namespace {

// Moves maps between images and files through the command line and checks both sides byte by byte.
// Exports are compared with maps computed here, and imports with the image read before the call,
// so a write outside the region's 360 bytes is seen. The later tests make reading or writing fail
// and expect status 1, a message naming the file, and unchanged contents. Each test has its own
// temporary directory, in which writeImage replaces rom.gbc at each call.
class CliMaps : public ::testing::Test {
protected:
    QString writeImage(char versionByte) { return WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom(versionByte)); }
    // Hidden files are included so that a temporary file whose name starts with a dot is seen too.
    // The list is sorted by name, so two of them can be compared directly.
    QStringList filesInDir() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

// A map file of the image's tiles whose every byte differs from the test image's maps.
QByteArray MapFile(qsizetype size)
{
    QByteArray bytes(size, '\0');
    // Values stay from 0 to 47, the tiles an image of 48 has: byte 27 is 47 and byte 28 starts
    // again at 0. A larger value would have import-map refuse the file.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i + 20) % 48);
    return bytes;
}

// The map MakeTestRom is expected to hold for a region, built cell by cell from TestMapByte, so
// exports are not compared with bytes read back from the image.
QByteArray TestMap(int region)
{
    QByteArray bytes(MapBytes, '\0');
    for (int cell = 0; cell < MapBytes; ++cell)
        bytes[cell] = char(TestMapByte(region, cell));
    return bytes;
}

// ---- export-map ----

TEST_F(CliMaps, ExportWritesTheRegionsBytesReplacingAnyFile)
{
    for (const char versionByte : {'G', 'A'})
        for (const int region : {Johto, Kanto}) {
            const QString image = writeImage(versionByte);
            // Longer than a map on purpose: if the export wrote over the old file without cutting
            // it, 640 bytes of x would remain after the 360 of the map.
            const QString map = WriteFile(dir, QStringLiteral("region.map"), QByteArray(1000, 'x'));
            const QString name = region == Johto ? QStringLiteral("johto") : QStringLiteral("KANTO");
            const CliRun run = RunCli({QStringLiteral("export-map"), image, name, map});
            EXPECT_EQ(run.status, 0) << run.err;
            // The message gives the region's own name and not the argument, which is typed here in
            // lower or upper case.
            EXPECT_EQ(run.out, QStringLiteral("Worldmap %1 exportée vers « %2 ».\n").arg(TestRegionName(region), map));
            EXPECT_EQ(ReadFile(map), TestMap(region));
            EXPECT_EQ(ReadFile(image), MakeTestRom(versionByte));
        }
}

// A region is named without regard to case or accents, or numbered from 1.
TEST_F(CliMaps, RegionsAreTakenByNameOrNumber)
{
    DemoOptions options{Version::Cristal, Language::English};
    options.polished = true;
    const QString image = WriteFile(dir, QStringLiteral("polished.gbc"), MakeDemoRom(options));
    const QString map = dir.filePath(QStringLiteral("region.map"));
    // Numbers are one more than the region's index, so "3" is region 2, and both "0" and "4" fall
    // outside this image's three regions. "orange" is enough to name the Orange islands, but
    // "iles" is not. The order matters: the last accepted row must be region 2, for the import
    // after the loop.
    const struct {
        const char *argument;
        int region;  // -1: refused
    } cases[] = {{"johto", 0}, {"KANTO", 1}, {"2", 1},           {"orange", 2},  {"iles-orange", 2},
                 {"Îles Orange", 2}, {"3", 2}, {"0", -1}, {"4", -1}, {"iles", -1}, {"sevii", -1}};
    for (const auto &c : cases) {
        const CliRun run = RunCli({QStringLiteral("export-map"), image, QString::fromUtf8(c.argument), map});
        if (c.region < 0) {
            EXPECT_EQ(run.status, 2) << c.argument;
            EXPECT_TRUE(run.err.contains(QStringLiteral("région inconnue"))) << c.argument << ": " << run.err;
            continue;
        }
        EXPECT_EQ(run.status, 0) << c.argument << ": " << run.err;
        EXPECT_EQ(ReadFile(map), PolishedDemoMap(c.region)) << c.argument;
    }
    // The file still holds the export made for "3", since the refused calls after it write
    // nothing. Importing it into the same region must give back the very same image. An accepted
    // row for another region at the end of the table would break this.
    const CliRun imported = RunCli({QStringLiteral("import-map"), image, QStringLiteral("orange"), map});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(ReadFile(image), MakeDemoRom(options)) << "the Orange map written back as it was";
}

// --bin writes a disassembly's tilemap, which import-map reads back as the same map.
TEST_F(CliMaps, ExportAsATilemapEndsWithFFAndImportsBack)
{
    const QString image = writeImage('G');
    const QString tilemap = dir.filePath(QStringLiteral("johto.bin"));
    const CliRun exported = RunCli({QStringLiteral("export-map"), image, QStringLiteral("johto"), tilemap, QStringLiteral("--bin")});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(ReadFile(tilemap), TestMap(Johto) + char(0xFF));
    // Imported into the other region, because putting the map back where it came from would change
    // nothing and prove nothing.
    const CliRun imported = RunCli({QStringLiteral("import-map"), image, QStringLiteral("kanto"), tilemap});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(ReadFile(image).mid(KnownMapOffset(Version::Or, Kanto), MapBytes), TestMap(Johto));
    // The image may differ in as many bytes as the two maps do. A higher count would mean that
    // something outside the Kanto map was written, such as the closing $FF.
    EXPECT_EQ(ChangedOffsets(MakeTestRom('G'), ReadFile(image)).size(),
              ChangedOffsets(TestMap(Kanto), TestMap(Johto)).size());
}

// Writing a map or a picture over the image itself, also through a link, would destroy it.
TEST_F(CliMaps, ExportAndRenderRefuseToWriteOverTheImage)
{
    const QString image = writeImage('G');
    const QString link = dir.filePath(QStringLiteral("lien.gbc"));
    // The link has another path but leads to the same file, so comparing the two paths as text
    // would not be enough to refuse it.
    ASSERT_TRUE(QFile::link(image, link));
    for (const char *command : {"export-map", "render"})
        for (const QString &target : {image, link}) {
            const CliRun run = RunCli({QLatin1String(command), image, QStringLiteral("johto"), target});
            EXPECT_EQ(run.status, 1) << command;
            // The message quotes the target as given, which is the link's own path in the second
            // case.
            EXPECT_EQ(run.err, QStringLiteral("Impossible d'enregistrer le fichier « %1 » : c'est le fichier de la Rom "
                                              "ouverte.\n")
                                   .arg(target))
                << command;
            EXPECT_EQ(ReadFile(image), MakeTestRom('G')) << command;
        }
}

// ---- import-map ----

// The file's first bytes, at most 360, replace the map's first cells; nothing else changes.
TEST_F(CliMaps, ImportWritesOnlyTheMapsBytesTheFileHolds)
{
    // The bytes written are the smaller of the file's size and 360: a file of 1000 gives 360 and
    // one of 100 gives 100. An empty file is accepted too, with status 0 and no byte changed.
    const struct {
        char versionByte;
        int region;
        qsizetype fileSize;
        qsizetype written;
    } cases[] = {
        {'G', Johto, 360, 360}, {'S', Kanto, 100, 100}, {'A', Johto, 1000, 360}, {'A', Kanto, 360, 360}, {'G', Kanto, 0, 0},
    };
    for (const auto &[versionByte, region, fileSize, written] : cases) {
        // A fresh image for each case, so that bytes imported by the case before cannot hide a
        // missing write.
        const QString image = writeImage(versionByte);
        const QByteArray before = ReadFile(image);
        const QByteArray file = MapFile(fileSize);
        const QString map = WriteFile(dir, QStringLiteral("import.map"), file);
        const CliRun run = RunCli({QStringLiteral("import-map"), image, TestRegionName(region), map});
        const qint32 mapPos = KnownMapOffset(*VersionFromByte(quint8(versionByte)), region);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, QStringLiteral("Correctement sauvé vers $%1\n").arg(QString::number(mapPos, 16).toUpper()));
        const QByteArray after = ReadFile(image);
        EXPECT_EQ(ChangedOffsets(before, after), OffsetRange(mapPos, written)) << fileSize;
        EXPECT_EQ(after.mid(mapPos, written), file.left(written));
    }
}

// A file that is no map of the image is refused as the window refuses it.
TEST_F(CliMaps, ImportRefusesAMapFileItCannotReadAndLeavesTheImage)
{
    const QString image = writeImage('G');
    const QString missing = dir.filePath(QStringLiteral("absente.map"));
    // In the last case the first letter, h, is $68 = 104, beyond the last tile, 47. The message
    // names the first byte at fault, counted from 0.
    const struct {
        QString map;
        QString reason;
    } cases[] = {
        {missing, "le fichier n'existe pas"},
        {dir.path(), "ce n'est pas un fichier ordinaire"},
        {WriteFile(dir, QStringLiteral("hello.map"), QByteArrayLiteral("hello")),
         "l'octet 0 vaut $68 : l'image n'a pas de tile $68 (elle en a 48)"},
    };
    for (const auto &[map, reason] : cases) {
        const CliRun run = RunCli({QStringLiteral("import-map"), image, QStringLiteral("johto"), map});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, QStringLiteral("Impossible de lire le fichier « %1 » : %2.\n").arg(map, reason));
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(ReadFile(image), MakeTestRom('G'));
    }
}

// ---- Writes that fail ----

// A write that cannot finish (here a full disk) is reported with status 1 and leaves the
// previous file whole, with no temporary file behind.
TEST_F(CliMaps, AFailedWriteLeavesThePreviousFileWhole)
{
    const QString image = writeImage('G');
    // Holds only tiles the image has, so import-map reads it without complaint and fails at the
    // write, which is the step under test.
    const QString map = WriteFile(dir, QStringLiteral("johto.map"), MapFile(MapBytes));
    const QString picture = WriteFile(dir, QStringLiteral("johto.png"), QByteArray("ancienne image"));
    const struct {
        QStringList call;
        QString target;
    } cases[] = {
        {{"import-map", image, "johto", map}, image},
        {{"set-location", image, "Route 29", "1", "2"}, image},
        {{"export-map", image, "kanto", map}, map},
        {{"render", image, "kanto", picture}, picture},
    };
    const QStringList files = filesInDir();
    for (const auto &[call, target] : cases) {
        // Read again for each case because the target changes, and its size sets the limit below.
        const QByteArray before = ReadFile(target);
        CliRun run;
        {
            // Half the old size is too little for the new contents: 180 bytes for a map of 360,
            // and 7 for the picture, less than the 8-byte signature that opens a PNG file. The
            // inner braces end the limit as soon as the command has run.
            const FileSizeLimit fullDisk(before.size() / 2);
            run = RunCli(call);
        }
        const QString command = call.first();
        EXPECT_EQ(run.status, 1) << command;
        // Only the start is compared, up to the file's name. The reason that follows is left
        // unchecked.
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Impossible d'enregistrer le fichier « %1 » : ").arg(target)))
            << command << ": " << run.err;
        EXPECT_EQ(ReadFile(target), before) << command;
        EXPECT_EQ(filesInDir(), files) << command;
    }
}

// The export does not create the folder: it reports the whole path it was given and ends with
// status 1.
TEST_F(CliMaps, AWriteIntoAMissingFolderIsReported)
{
    const QString image = writeImage('G');
    const QString map = dir.filePath(QStringLiteral("absent/johto.map"));
    const CliRun run = RunCli({QStringLiteral("export-map"), image, QStringLiteral("johto"), map});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Impossible d'enregistrer le fichier « %1 » : ").arg(map))) << run.err;
}

}  // namespace
