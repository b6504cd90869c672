// rename-area and the names of landmarks.asm, run as a script runs them on demo images.
#include "demo/demo_rom.h"
#include "rom/code_pattern.h"
#include "tests/cli/cli_helpers.h"
#include "tests/fixtures.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace zol;

namespace {

// Runs rename-area and the landmarks import and export on demo images, then checks the messages,
// the exit status and the bytes left on disk. writeDemo keeps the generated image in bytes and
// writes the same content to a file, so comparing the file with bytes later shows what a command
// changed. It must therefore run first in each test. locationsLine reads names back through the
// program's own listing.
class CliNames : public ::testing::Test {
protected:
    QString writeDemo(Language language)
    {
        bytes = MakeDemoRom({Version::Or, language, false});
        return WriteFile(dir, QStringLiteral("rom.gbc"), bytes);
    }
    // The line `locations` gives for an area.
    QString locationsLine(const QString &image, int item) const
    {
        // One line precedes area 0 in the listing, so area 3 is at index 4. value() gives an empty
        // string past the end, which makes a short listing fail the comparison instead of crashing
        // the test.
        return RunCli({QStringLiteral("locations"), image}).out.split(QLatin1Char('\n')).value(item + 1);
    }

    QTemporaryDir dir;
    QByteArray bytes;
};

TEST_F(CliNames, RenameAreaWritesInTheImagesOwnCharacters)
{
    // Areas are chosen by number or by name, and a name matches whatever its case or accents:
    // "AREA 5" finds "Área 5". No new name is longer than the one it replaces, which the offset
    // check below relies on.
    const struct {
        Language language;
        const char *area;
        int item;
        const char *before;
        const char *after;
        const char *listed;  // the line `locations` gives after, from the index to the offset
    } cases[] = {
        {Language::French, "1", 1, "Bourg Geon", "Bourg¯Neuf", "1,Bourg Neuf,"},
        {Language::English, "area 1's gate", 1, "Area 1's Gate", "Bill's¯Road", "1,Bill's Road,"},
        {Language::German, "straße 12", 12, "Straße 12", "Weiß¯Tor", "12,Weiß Tor,"},
        {Language::Italian, "3", 3, "Città 3", "Però·Sì", "3,PeròSì,"},
        {Language::Spanish, "AREA 5", 5, "Área 5", "Ñu¯Río", "5,Ñu Río,"},
    };
    for (const auto &c : cases) {
        const QString image = writeDemo(c.language);
        const CliRun run = RunCli({QStringLiteral("rename-area"), image, QString::fromUtf8(c.area), QString::fromUtf8(c.after)});
        ASSERT_EQ(run.status, 0) << c.after << run.err;
        EXPECT_EQ(run.out, QStringLiteral("Zone %1 : « %2 » devient « %3 », image sauvée.\n")
                               .arg(c.item)
                               .arg(QString::fromUtf8(c.before), QString::fromUtf8(c.after)));
        // The name is written in its own bytes: nothing else of the image changes.
        const qint64 entry = KnownLocationEntryOffset(Version::Or, c.item);
        // The pointer is read from bytes, the image as it was before the command ran.
        const qint64 name = *PointerAt(std::span(reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size())),
                                       entry + NamePointerInEntry);
        // The allowed range is the old name plus one byte for its end: "Bourg Geon" has 10
        // characters, so 11 offsets may change.
        for (const qint64 offset : ChangedOffsets(bytes, ReadFile(image)))
            EXPECT_TRUE(offset >= name && offset < name + QString::fromUtf8(c.before).size() + 1) << c.after;
        const QString line = locationsLine(image, c.item);
        // The listing carries the name twice. The readable field shows ¯ as a space and drops ·,
        // while the last field keeps both, so "Però·Sì" appears as "PeròSì" and then as written.
        EXPECT_TRUE(line.startsWith(QString::fromUtf8(c.listed))) << line;
        EXPECT_TRUE(line.endsWith(QLatin1Char(',') + QString::fromUtf8(c.after))) << line;
    }
}

TEST_F(CliNames, RenameAreaRefusesAndLeavesTheImageAlone)
{
    const QString image = writeDemo(Language::English);
    // One case for each reason to refuse: a character the image lacks, a name over the limit, and
    // a name that fits the limit but not the room left. Bytes are not characters: the second name
    // has 19 characters, yet counts 19 bytes with its end included.
    const struct {
        const char *name;
        const char *message;
    } cases[] = {
        {"Ñandú", "Le caractère « Ñ » (position 1) n'existe pas dans la table de caractères de l'image.\n"},
        {"Area 2's Gates×Gate", "Nom trop long : 19 octets avec sa fin, le jeu n'en copie que 18.\n"},
        {"Area 2's Big Gate", "Les noms ne tiennent plus dans la place qu'ils ont dans l'image : il manque 4 octet(s).\n"},
    };
    for (const auto &c : cases) {
        const CliRun run = RunCli({QStringLiteral("rename-area"), image, QStringLiteral("2"), QString::fromUtf8(c.name)});
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, QString::fromUtf8(c.message));
        EXPECT_EQ(ReadFile(image), bytes) << c.name;
    }
}

// A landmarks file of the disassembly's shape for the English demo: its names, some replaced.
QByteArray LandmarksWithNames(const QMap<int, QByteArray> &replaced = {})
{
    QByteArray text = "Landmarks:\n";
    for (int entry = 0; entry < KnownAreaCount(Version::Or); ++entry)
        text += "\tlandmark 0, 0, Place" + QByteArray::number(entry) + "Name\n";
    text += "\n";
    for (int entry = 0; entry < KnownAreaCount(Version::Or); ++entry)
        text += "Place" + QByteArray::number(entry) + "Name:  db \"" +
                replaced.value(entry, DemoAreaName(Language::English, entry).toUtf8()) + "@\" ; kept\n";
    return text;
}

TEST_F(CliNames, LandmarksCarryTheNamesBothWays)
{
    const QString image = writeDemo(Language::English);
    // <BSP> and <WBR> are the sources' spelling of ¯ and ·, as the listing shows below.
    const QString edited =
        WriteFile(dir, QStringLiteral("edited.asm"), LandmarksWithNames({{3, "THE<BSP>GATE"}, {7, "ROUTE<WBR>7"}}));
    const CliRun imported = RunCli({QStringLiteral("import-locations"), QStringLiteral("--names"), image, edited});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_TRUE(imported.out.endsWith(QStringLiteral(" et 2 nom(s) changé(s) sur 95 entrées, image sauvée.\n"))) << imported.out;
    EXPECT_TRUE(locationsLine(image, 3).endsWith(QString::fromUtf8(",THE¯GATE"))) << locationsLine(image, 3);
    EXPECT_TRUE(locationsLine(image, 7).endsWith(QString::fromUtf8(",ROUTE·7"))) << locationsLine(image, 7);
    EXPECT_TRUE(locationsLine(image, 8).endsWith(QStringLiteral(",Area 8's Gate"))) << locationsLine(image, 8);

    // Export rewrites only the strings that differ, in the sources' way, keeping every other byte.
    const QString fresh = WriteFile(dir, QStringLiteral("landmarks.asm"), LandmarksWithNames());
    // The import has to come first, since the export takes the two new names from the image. Both
    // files hold the same coordinates, so only those two entries differ.
    const CliRun exported = RunCli({QStringLiteral("export-locations"), QStringLiteral("--names"), image, fresh});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_TRUE(exported.out.startsWith(QStringLiteral("2 entrée(s) changée(s) sur 95.\n"))) << exported.out;
    EXPECT_EQ(ReadFile(fresh), ReadFile(edited));
}

TEST_F(CliNames, ImportRefusesAStringItCannotWriteNamingItsLine)
{
    const QString image = writeDemo(Language::English);
    const QString edited = WriteFile(dir, QStringLiteral("edited.asm"), LandmarksWithNames({{4, "<PLAYER>'S HOUSE"}}));
    const CliRun run = RunCli({QStringLiteral("import-locations"), QStringLiteral("--names"), image, edited});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("ligne 102 : Le caractère « < » (position 1)"))) << run.err;
    EXPECT_EQ(ReadFile(image), bytes);
}

}  // namespace
