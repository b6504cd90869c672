// zoltownmap-cli's info, locations and set-location, and the images every command refuses.
#include "tests/cli/cli_helpers.h"
#include "tests/fixtures.h"

#include "demo/demo_rom.h"
#include "rom/cartridge_header.h"
#include "rom/layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace zol;

namespace {

// Runs the command-line program on images written to a temporary directory and compares exit
// status, output streams and the bytes left on disk with expected ones. Each test gets a new
// fixture and so its own directory, while cases inside one test write rom.gbc again. Plain test
// images are expected at known offsets, demo images at those their game code gives. Status 1 marks
// a refused file or image, and status 2 an argument that names no single area. Comparing an image
// before and after an edit shows a stray write as well as a wrong value.
class CliImage : public ::testing::Test {
protected:
    // Returns what WriteFile gives back, which the tests pass on as the image's path. The name is
    // fixed, so a second call in the same test replaces the first image, and a path kept from the
    // earlier call then leads to the new bytes.
    QString writeImage(char versionByte, qint64 size = TestRomSize)
    {
        return WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom(versionByte, size));
    }
    void expectRefusedEverywhere(const QByteArray &bytes);

    // Deleted with its contents when the fixture is destroyed at the end of a test, so no file
    // carries over to the next one.
    QTemporaryDir dir;
};

// ---- info ----

// The test images hold no town map code: the French games' offsets; the demo images hold it.
TEST_F(CliImage, InfoShowsTheVersionLanguageOffsetsHowTheyWereFoundAndTheAreaCount)
{
    // The zone ranges start at 0, include both ends and must add up to the last line: 0 to 45 and
    // 46 to 94 give 46 + 49 = 95 areas, and Crystal's 0 to 46 and 47 to 95 give 47 + 49 = 96. In
    // each case the Kanto map starts $169 = 361 bytes after Johto's ($920E2 - $91F79, for
    // instance), one more than the 360 bytes of a map.
    const struct {
        QByteArray image;
        QString shown;
    } cases[] = {
        {MakeTestRom('G'), "Version : Version Or\nLangue : française\n"
                           "Worldmap Johto : $91F79 (offset connu), zones 0 à 45\n"
                           "Worldmap Kanto : $920E2 (offset connu), zones 46 à 94\n"
                           "Table des positions : $9C02D (offset connu)\nZones : 95\n"},
        {MakeTestRom('A'), "Version : Version Cristal\nLangue : française\n"
                           "Worldmap Johto : $92016 (offset connu), zones 0 à 46\n"
                           "Worldmap Kanto : $9217F (offset connu), zones 47 à 95\n"
                           "Table des positions : $1CA97F (offset connu)\nZones : 96\n"},
        {MakeDemoRom(Version::Argent), "Version : Version Argent\nLangue : française\n"
                                       "Worldmap Johto : $91F79 (code du jeu), zones 0 à 45\n"
                                       "Worldmap Kanto : $920E2 (code du jeu), zones 46 à 94\n"
                                       "Table des positions : $9C02D (code du jeu)\nZones : 95\n"},
        {MakeDemoRom({Version::Cristal, Language::English, true}),
         "Version : Version Cristal\nLangue : anglaise\nWorldmap Johto : $92400 (code du jeu), zones 0 à 46\n"
         "Worldmap Kanto : $92569 (code du jeu), zones 47 à 95\nTable des positions : $1C997F (code du jeu)\n"
         "Zones : 96\n"},
    };
    for (const auto &[image, shown] : cases) {
        const CliRun run = RunCli({QStringLiteral("info"), WriteFile(dir, QStringLiteral("rom.gbc"), image)});
        EXPECT_EQ(run.status, 0);
        // Compared as a whole, so a change of label, order or line break fails here. A warning on
        // the error stream fails too, even when the status is 0.
        EXPECT_EQ(run.out, shown);
        EXPECT_TRUE(run.err.isEmpty()) << run.err;
    }
}

// The editor's own reasons, naming the file; a file too large is never read whole.
TEST_F(CliImage, InfoRefusesWhatTheEditorRefusesWithItsReasons)
{
    const QString invalid = WriteFile(dir, QStringLiteral("invalide.gbc"), MakeTestRom('X'));
    const QString tooShort = WriteFile(dir, QStringLiteral("court.gbc"), QByteArray(int(VersionByteOffset), 'G'));
    const QString large = dir.filePath(QStringLiteral("grande.gbc"));
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(MaxRomSize + 1));
    file.close();
    const QString missing = dir.filePath(QStringLiteral("absente.gbc"));
    QByteArray english = MakeTestRom('G');
    english[LanguageByteOffset] = 'E';
    WriteGameBoyHeader(english);
    const QString noCode = WriteFile(dir, QStringLiteral("anglaise.gbc"), english);
    const struct {
        QString path;
        QString says;
    } cases[] = {
        {invalid, QStringLiteral("Rom non valide. La Rom « %1 » ne peut pas être chargée.\n").arg(invalid)},
        {tooShort, QStringLiteral("Rom non valide. La Rom « %1 » ne peut pas être chargée.\n"
                                  "Fichier trop court pour une image Game Boy : 316 octets, quand son en-tête seul "
                                  "en occupe 336.\n")
                       .arg(tooShort)},
        {noCode, QStringLiteral("Rom non valide. La Rom « %1 » ne peut pas être chargée.\n"
                                "Worldmaps : code du jeu introuvable.\n")
                     .arg(noCode)},
        {missing, QStringLiteral("Impossible de lire le fichier « %1 » : le fichier n'existe pas.\n").arg(missing)},
        // A folder is read as a disassembly's: this one holds none.
        {dir.path(), QStringLiteral("Sources refusées : aucun fichier inclus ne définit de « charmap ».\n")},
        {large, QStringLiteral("Impossible de lire le fichier « %1 » : le fichier est trop volumineux (plus de 8 Mo).\n").arg(large)},
    };
    for (const auto &[path, says] : cases) {
        const CliRun run = RunCli({QStringLiteral("info"), path});
        EXPECT_EQ(run.status, 1) << path;
        EXPECT_EQ(run.err, says);
        EXPECT_TRUE(run.out.isEmpty()) << run.out;
    }
}

// Whatever the command, an image the editor would not open is refused and nothing is written.
// An image whose tables cannot be found is refused as one of no version is.
TEST_F(CliImage, EveryCommandRefusesAnInvalidImageAndWritesNothing)
{
    QByteArray english = MakeTestRom('S');
    english[LanguageByteOffset] = 'E';
    WriteGameBoyHeader(english);
    for (const QByteArray &bytes : {MakeTestRom('X'), english})
        expectRefusedEverywhere(bytes);
}

// A read-only image is still read, exported and drawn; the commands that edit refuse it first.
TEST_F(CliImage, AReadOnlyImageIsReadButNotEdited)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const QString image = writeImage('G');
    ASSERT_TRUE(QFile::setPermissions(image, QFile::ReadOwner));
    // A full map of tile 1, which the image has, so nothing in the map file itself can make
    // import-map fail. The read-only image is then the one reason left for a refusal.
    const QString map = WriteFile(dir, QStringLiteral("johto.map"), QByteArray(MapBytes, '\1'));
    const struct {
        QStringList call;
        bool edits;
    } cases[] = {
        {{"info", image}, false},
        {{"export-map", image, "johto", dir.filePath(QStringLiteral("out.map"))}, false},
        {{"render", image, "kanto", dir.filePath(QStringLiteral("kanto.png"))}, false},
        {{"import-map", image, "johto", map}, true},
        {{"set-location", image, "1", "10", "20"}, true},
    };
    for (const auto &[call, edits] : cases) {
        const CliRun run = RunCli(call);
        EXPECT_EQ(run.status, edits ? 1 : 0) << call.join(QLatin1Char(' ')) << run.err;
        // Equality checks both directions: an editing command has to give this reason, and a
        // reading command must not mention it.
        EXPECT_EQ(run.err.contains(QStringLiteral("en lecture seule")), edits) << run.err;
    }
    // Checked once after all the calls, since none of them may change the image, whether it
    // succeeds or is refused.
    EXPECT_EQ(ReadFile(image), MakeTestRom('G'));
}

// Runs one call of each command on the given bytes and expects the same refusal from each. The
// other arguments are well formed and the map file is complete, so the image is the only thing
// left to refuse. It is a fixture method because it writes into the test's directory.
void CliImage::expectRefusedEverywhere(const QByteArray &bytes)
{
    const QString image = WriteFile(dir, QStringLiteral("rom.gbc"), bytes);
    const QString map = WriteFile(dir, QStringLiteral("johto.map"), QByteArray(MapBytes, '\1'));
    // Only the path is made here, not the file. Both export-map and render get it, so its mere
    // existence after a call means that the refused command wrote something.
    const QString output = dir.filePath(QStringLiteral("sortie"));
    const QList<QStringList> calls = {
        {"info", image},
        {"export-map", image, "johto", output},
        {"import-map", image, "johto", map},
        {"locations", image},
        {"locations", image, "--format", "json"},
        {"set-location", image, "1", "10", "20"},
        {"render", image, "kanto", output, "--locations"},
    };
    for (const QStringList &call : calls) {
        const CliRun run = RunCli(call);
        EXPECT_EQ(run.status, 1) << call.join(QLatin1Char(' '));
        EXPECT_TRUE(run.err.contains(QStringLiteral("Rom non valide"))) << run.err;
        EXPECT_TRUE(run.out.isEmpty()) << run.out;
        // Checked inside the loop, so that a changed image is reported for the call that changed
        // it and not only at the end.
        EXPECT_EQ(ReadFile(image), bytes);
        EXPECT_FALSE(QFileInfo::exists(output));
    }
}

// ---- locations ----

TEST_F(CliImage, LocationsListsEveryAreaInListOrderAsCsv)
{
    const CliRun run = RunCli({QStringLiteral("locations"), writeImage('A')});
    ASSERT_EQ(run.status, 0) << run.err;
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1 + 96 + 1);  // the header, the areas, and the empty end after the last line break
    // The test image's names are not read: its table was not found through the game's code.
    EXPECT_EQ(lines[0], QStringLiteral("index,nom,XPos,YPos,offset,région,nom stocké"));
    EXPECT_EQ(lines[1], QStringLiteral("0,Zone spéciale,20,40,$1CA97F,Johto,"));
    EXPECT_EQ(lines[2], QStringLiteral("1,Bourg Geon,21,41,$1CA983,Johto,"));
    EXPECT_EQ(lines[30], QStringLiteral("29,Tour de Combat,49,69,$1CA9F3,Johto,"));
    EXPECT_EQ(lines[31], QStringLiteral("30,Route 40,50,70,$1CA9F7,Johto,"));
    EXPECT_EQ(lines[47], QStringLiteral("46,Mont Argenté,66,86,$1CAA37,Johto,"));
    EXPECT_EQ(lines[48], QStringLiteral("47,Bourg Palette,67,87,$1CAA3B,Kanto,"));
    EXPECT_EQ(lines[96], QStringLiteral("95,Aquaria,115,135,$1CAAFB,Kanto,"));
    EXPECT_TRUE(lines[97].isEmpty());
}

// An image of another language lists the names it stores, at the offsets its code gives.
TEST_F(CliImage, LocationsAndSetLocationUseTheImagesOwnNamesAndTables)
{
    const QString image = WriteFile(dir, QStringLiteral("rom.gbc"), MakeDemoRom({Version::Or, Language::English, true}));
    const CliRun run = RunCli({QStringLiteral("locations"), image});
    ASSERT_EQ(run.status, 0) << run.err;
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1 + 95 + 1);
    // The stored name appears twice, as the name in the second column and as the stored name in
    // the last. The offset is that of entry 3 in a table at $9D02D: $9D02D + 3 * 4 = $9D039. The
    // coordinates between them are not checked.
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("3,Area 3's Gate,"))) << lines[4];
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral(",$9D039,Johto,Area 3's Gate"))) << lines[4];
    const QByteArray before = ReadFile(image);
    const CliRun set = RunCli({QStringLiteral("set-location"), image, QStringLiteral("Area 3's Gate"), QStringLiteral("9"),
                               QStringLiteral("8")});
    EXPECT_EQ(set.status, 0) << set.err;
    // Only the entry's first two bytes may differ, which leaves the rest of the entry, with its
    // name pointer, as it was. The check needs 9 and 8 to differ from the stored values, since a
    // byte rewritten with the same value does not count as changed.
    EXPECT_EQ(ChangedOffsets(before, ReadFile(image)), OffsetRange(0x9D039, 2));
}

// The JSON array holds the same areas as the CSV, its offsets as numbers.
TEST_F(CliImage, LocationsAsJsonHoldTheSameAreasAsTheCsv)
{
    // One version with 95 areas and one with 96, so the row counts below are compared for both
    // list lengths.
    for (const char versionByte : {'G', 'A'}) {
        const QString image = writeImage(versionByte);
        // The two calls also cover both ways to give the option: its value as a separate argument,
        // and joined with an equals sign.
        const CliRun csv = RunCli({QStringLiteral("locations"), image, QStringLiteral("--format"), QStringLiteral("csv")});
        const CliRun json = RunCli({QStringLiteral("locations"), image, QStringLiteral("--format=json")});
        ASSERT_EQ(csv.status, 0);
        ASSERT_EQ(json.status, 0);
        QJsonParseError error;
        // array() gives an empty array when the document is valid JSON of another kind. The
        // comparison of sizes below then fails.
        const QJsonArray areas = QJsonDocument::fromJson(json.out.toUtf8(), &error).array();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString();
        // trimmed removes the last line break, which would otherwise add an empty row, and mid(1)
        // drops the header. The comma that ends a row with no stored name is kept, as it is not
        // white space.
        const QStringList rows = csv.out.trimmed().split(QLatin1Char('\n')).mid(1);
        ASSERT_EQ(areas.size(), rows.size());
        for (qsizetype item = 0; item < areas.size(); ++item) {
            const QJsonObject area = areas[item].toObject();
            // A missing key reads as 0 or as an empty string, so a lost "nom stocké" would still
            // match the empty last column of the CSV. Counting the keys catches that.
            EXPECT_EQ(area.size(), 7);
            // Builds the CSV row again from the JSON values. The offset is a plain number there
            // and has to be turned into upper-case hexadecimal: 1878399 gives 1CA97F. The last
            // three texts go into one arg call, which does not search them for place markers.
            const QString row = QStringLiteral("%1,%2,%3,%4,$%5,%6,%7")
                                    .arg(area[QLatin1String("index")].toInt())
                                    .arg(area[QLatin1String("nom")].toString())
                                    .arg(area[QLatin1String("XPos")].toInt())
                                    .arg(area[QLatin1String("YPos")].toInt())
                                    .arg(QString::number(area[QLatin1String("offset")].toInt(), 16).toUpper(),
                                         area[QStringLiteral("région")].toString(),
                                         area[QStringLiteral("nom stocké")].toString());
            EXPECT_EQ(row, rows[item]);
        }
    }
}

// ---- set-location ----

TEST_F(CliImage, SetLocationWritesOnlyTheAreasTwoBytes)
{
    const struct {
        char versionByte;
        QString area;
        int item;
    } cases[] = {
        {'G', "2", 2},
        {'S', "Route 29", 2},
        {'G', "0", 0},
        {'A', "Tour de Combat", 29},
        {'A', "95", 95},
        // A name is found whatever its case and accents.
        {'S', "ROUTE 29", 2},
        {'G', "zone speciale", 0},
        {'G', "TOURB'ILES", 30},
        {'A', "celadopole", 71},
    };
    for (const auto &[versionByte, area, item] : cases) {
        const QString image = writeImage(versionByte);
        const QByteArray before = ReadFile(image);
        // No entry of the test image holds these values: its XPos runs from 20 to 115 and its YPos
        // starts at 40. Both bytes therefore change in each case, which the comparison of offsets
        // below relies on.
        const CliRun run = RunCli({QStringLiteral("set-location"), image, area, QStringLiteral("200"), QStringLiteral("7")});
        // The offset is worked out apart from the program's output and then looked for in it. For
        // area 95 of Crystal it is $1CA97F + 95 * 4 = $1CAAFB, with YPos in the byte after.
        const qint64 entry = KnownLocationEntryOffset(*VersionFromByte(quint8(versionByte)), item);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.out.contains(QStringLiteral("XPos 200, YPos 7, correctement sauvée vers $%1.\n")
                                         .arg(QString::number(entry, 16).toUpper())))
            << run.out;
        const QByteArray after = ReadFile(image);
        EXPECT_EQ(ChangedOffsets(before, after), OffsetRange(entry, 2)) << area;
        // Without the cast, a signed char would read 200 as -56 and the comparison would fail.
        EXPECT_EQ(quint8(after[entry]), 200);
        EXPECT_EQ(quint8(after[entry + 1]), 7);
    }
}

// A name that two areas share names no single one: both are named, and nothing is written.
TEST_F(CliImage, SetLocationRefusesANameTwoAreasShare)
{
    QByteArray bytes = MakeDemoRom({Version::Or, Language::English, true});
    const qint64 table = 0x9D02D;
    const qint64 namePointer = NamePointerInEntry;
    // Copies the two name pointer bytes of entry 3 over those of entry 5, so both areas read the
    // same stored name. Two bytes replace two bytes: the image keeps its length and no other
    // offset moves.
    bytes.replace(table + 5 * 4 + namePointer, 2, bytes.mid(table + 3 * 4 + namePointer, 2));
    const QString image = WriteFile(dir, QStringLiteral("rom.gbc"), bytes);
    const CliRun run = RunCli({QStringLiteral("set-location"), image, QStringLiteral("area 3's gate"), QStringLiteral("9"),
                               QStringLiteral("8")});
    // Status 2, as for a malformed call, because the argument is at fault and not the image. The
    // message repeats the name as typed, in lower case, then gives both stored names with their
    // numbers.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("zoltownmap-cli set-location : zone ambiguë « area 3's gate » : "
                                                  "« Area 3's Gate » (zone 3) et « Area 3's Gate » (zone 5) ; donnez "
                                                  "son numéro.\n")))
        << run.err;
    EXPECT_EQ(ReadFile(image), bytes);
}

// The limits of a location unit are written as given.
TEST_F(CliImage, SetLocationTakesTheWholeRangeOfAUnit)
{
    const QString image = writeImage('G');
    // Entry 1 starts as XPos 21 and YPos 41, so neither limit can be found there unless the
    // command wrote it.
    const qint64 entry = KnownLocationEntryOffset(Version::Or, 1);
    ASSERT_EQ(RunCli({QStringLiteral("set-location"), image, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("255")}).status, 0);
    const QByteArray after = ReadFile(image);
    EXPECT_EQ(quint8(after[entry]), 0);
    EXPECT_EQ(quint8(after[entry + 1]), 255);
}

}  // namespace
