// Finding the town map's tables through the game's code, the French fallback and refusals.
#include "demo/demo_code.h"
#include "demo/demo_rom.h"
#include "rom/area_text.h"
#include "rom/cartridge_header.h"
#include "rom/code_pattern.h"
#include "rom/rom_file.h"
#include "rom/town_map_tables.h"
#include "tests/fixtures.h"
#include "wording/table_reasons.h"

#include <gtest/gtest.h>

using namespace zol;

namespace {

std::span<const quint8> Span(const QByteArray &bytes)
{
    return {reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size())};
}

// Stores a 16-bit value low byte first, as the console's code holds its pointers: 0x8123 becomes
// 23 81.
void PutWord(QByteArray &bytes, qint64 at, int word)
{
    bytes[at] = char(word & 0xFF);
    bytes[at + 1] = char(word >> 8);
}

// Expected file offsets, not bank pointers. Johto's areas end just before firstKanto and Kanto's
// end at areas - 1.
struct FoundCase {
    const char *name;
    DemoOptions options;
    qint64 johto, kanto, table;
    int areas;
    int firstKanto;
};

TEST(FindTownMapTables, FindsEachTableThroughItsCodeWhereverItLies)
{
    // Each row has Kanto's map 0x169 = 361 bytes after Johto's. The two moved rows put the maps at
    // 0x92400 in both versions, so fixed offsets for each version could not satisfy the whole
    // list.
    const FoundCase cases[] = {
        {"Or", {Version::Or}, 0x91F79, 0x920E2, 0x9C02D, 95, 46},
        {"Cristal", {Version::Cristal}, 0x92016, 0x9217F, 0x1CA97F, 96, 47},
        {"Argent anglais déplacé", {Version::Argent, Language::English, true}, 0x92400, 0x92569, 0x9D02D, 95, 46},
        {"Cristal espagnol déplacé", {Version::Cristal, Language::Spanish, true}, 0x92400, 0x92569, 0x1C997F, 96, 47},
    };
    for (const auto &c : cases) {
        const QByteArray image = MakeDemoRom(c.options);
        const auto found = FindTownMapTables(Span(image));
        // The std::get in the message is evaluated when the assertion fails, which is when the
        // variant holds a TablesNotFound.
        ASSERT_TRUE(std::holds_alternative<TownMapTables>(found))
            << c.name << ": " << TablesNotFoundText(std::get<TablesNotFound>(found)).toStdString();
        const TownMapTables &tables = std::get<TownMapTables>(found);
        EXPECT_EQ(tables.regions[Johto].map.offset, c.johto) << c.name;
        EXPECT_EQ(tables.regions[Kanto].map.offset, c.kanto) << c.name;
        EXPECT_EQ(tables.locationTable.offset, c.table) << c.name;
        EXPECT_EQ(tables.areaCount, c.areas) << c.name;
        EXPECT_EQ(tables.nameLength, DemoNameLength) << c.name;
        ASSERT_EQ(tables.regions.size(), 2u) << c.name;
        EXPECT_EQ(tables.regions[Johto].name, QStringLiteral("Johto"));
        EXPECT_EQ(tables.regions[Kanto].name, QStringLiteral("Kanto"));
        // Both ends are included: for Or, Johto has areas 0 to 45 and Kanto 46 to 94.
        EXPECT_EQ(std::pair(tables.regions[Johto].firstArea, tables.regions[Johto].lastArea), std::pair(0, c.firstKanto - 1))
            << c.name;
        EXPECT_EQ(std::pair(tables.regions[Kanto].firstArea, tables.regions[Kanto].lastArea),
                  std::pair(c.firstKanto, c.areas - 1))
            << c.name;
        // An offset alone does not tell how it was found, so this rules out the fallback on known
        // offsets.
        for (const FoundOffset &offset : {tables.regions[Johto].map, tables.regions[Kanto].map, tables.locationTable})
            EXPECT_EQ(offset.how, FoundBy::GameCode) << c.name;
    }
}

// Each case damages an Or demo image, whose code lies at $93000 (maps) and $9C000 (locations).
struct DamageCase {
    const char *name;
    // Edits the image in place; each case gets a new one, so damage does not add up.
    void (*damage)(QByteArray &);
    const char *table;
    const char *reason;
    // True when the code itself was not found, false when it was found but its copies disagree or
    // what it leads to fails a check. LayoutOf keeps its French fallback for the first kind.
    bool codeMissing;
};

constexpr qint64 LocationCode = 0x9C000;
constexpr qint64 NameCode = LocationCode + 15;
constexpr qint64 Table = 0x9C02D;

TEST(FindTownMapTables, RefusesTablesItCannotFindOrCheckAndSaysWhich)
{
    // A pointer into a switchable bank runs from 0x4000 to 0x7FFF, so 0x8123, 0x3FFF and 0x8000
    // fall outside. 0x4031 is inside, but the name code has to point at entry 0's name field,
    // 0x402D + 2 = 0x402F.
    const DamageCase cases[] = {
        {"map code missing", [](QByteArray &i) { i[DemoMapCodeOffset + 3] = 0; }, "Worldmaps", "introuvable", true},
        {"location code missing", [](QByteArray &i) { i[LocationCode + 1] = 0; }, "Table des positions", "introuvable", true},
        {"name code missing", [](QByteArray &i) { i[NameCode + 12] = 0; }, "Noms des zones", "introuvable", true},
        {"map code twice, disagreeing",
         [](QByteArray &i) {
             // Copies the 20 bytes of map code elsewhere in the same bank, then changes the copy's
             // first pointer to 0x60E2, which is offset 0x920E2. The two copies now give different
             // maps for Johto.
             i.replace(0x90100, 20, i.mid(DemoMapCodeOffset, 20));
             PutWord(i, 0x90101, 0x4000 + 0x20E2);  // Kanto's map as Johto's
         },
         "Worldmaps", "plusieurs fois", false},
        {"map pointer out of its bank", [](QByteArray &i) { PutWord(i, DemoMapCodeOffset + 6, 0x8123); },
         "Worldmaps", "sort de sa banque", false},
        {"Kanto without its $FF", [](QByteArray &i) { i[0x920E2 + MapBytes] = 0; }, "Worldmaps", "$FF", false},
        {"Johto holding $FF", [](QByteArray &i) { i[0x91F79 + 100] = char(0xFF); }, "Worldmaps", "$FF", false},
        {"table pointer out of its bank", [](QByteArray &i) { PutWord(i, LocationCode + 7, 0x3FFF); },
         "Table des positions", "sort de sa banque", false},
        {"name code pointing elsewhere", [](QByteArray &i) { PutWord(i, NameCode + 9, 0x4031); },
         "Noms des zones", "ne désigne pas", false},
        {"a name longer than the code copies", [](QByteArray &i) { i[NameCode + 19] = 3; },
         "Noms des zones", "zone 0", false},
        {"the first name pointer out of its bank", [](QByteArray &i) { PutWord(i, Table + 2, 0x8000); },
         "Noms des zones", "zone 0", false},
    };
    for (const auto &c : cases) {
        QByteArray image = MakeDemoRom(Version::Or);
        c.damage(image);
        const auto found = FindTownMapTables(Span(image));
        ASSERT_TRUE(std::holds_alternative<TablesNotFound>(found)) << c.name;
        const TablesNotFound &failure = std::get<TablesNotFound>(found);
        EXPECT_EQ(TableName(failure.table), QString::fromUtf8(c.table)) << c.name;
        EXPECT_TRUE(TablesReasonText(failure).contains(QString::fromUtf8(c.reason))) << c.name << ": " << TablesReasonText(failure).toStdString();
        EXPECT_EQ(failure.codeMissing(), c.codeMissing) << c.name;
        EXPECT_TRUE(TablesNotFoundText(failure).startsWith(TableName(failure.table) + QStringLiteral(" : "))) << c.name;
    }
}

TEST(FindTownMapTables, CodeFoundSeveralTimesIsTrustedWhenEveryCopyAgrees)
{
    QByteArray image = MakeDemoRom(Version::Or);
    // The same copy as in the disagreeing case above, but with its pointers unchanged, so both
    // lead to the same maps.
    image.replace(0x90100, 20, image.mid(DemoMapCodeOffset, 20));
    const auto found = FindTownMapTables(Span(image));
    ASSERT_TRUE(std::holds_alternative<TownMapTables>(found));
    EXPECT_EQ(std::get<TownMapTables>(found).regions[Kanto].map.offset, 0x920E2);
}

// Where the code that limits the Kanto cursor lies in the demo images.
constexpr qint64 KantoLimitsCode = DemoMapCodeOffset + 0x40;

// The first Kanto area comes from the game's code: a hack that gives Johto more areas moves it.
TEST(FindTownMapTables, TheRegionsAreasComeFromTheCodeThatLimitsTheKantoCursor)
{
    QByteArray image = MakeDemoRom(Version::Or);
    // The code's operand for the first Kanto area: with 50, Johto ends at 49.
    image[KantoLimitsCode + 10] = 50;
    const auto found = FindTownMapTables(Span(image));
    ASSERT_TRUE(std::holds_alternative<TownMapTables>(found));
    EXPECT_EQ(std::get<TownMapTables>(found).regions[Johto].lastArea, 49);
    EXPECT_EQ(std::get<TownMapTables>(found).regions[Kanto].firstArea, 50);

    // The operand still holds 50, so getting 46 shows that it is not read once the code around it
    // is not recognised.
    image[KantoLimitsCode] = 0;  // no code: the French games' first Kanto area
    const auto known = FindTownMapTables(Span(image));
    ASSERT_TRUE(std::holds_alternative<TownMapTables>(known));
    EXPECT_EQ(std::get<TownMapTables>(known).regions[Kanto].firstArea, 46);

    // Either value leaves a region empty: 0 gives Johto no area, and 95 is past the last area, 94,
    // so Kanto has none.
    for (const int first : {0, 95}) {
        QByteArray wrong = MakeDemoRom(Version::Or);
        wrong[KantoLimitsCode + 10] = char(first);
        const auto refused = FindTownMapTables(Span(wrong));
        ASSERT_TRUE(std::holds_alternative<TablesNotFound>(refused)) << first;
        EXPECT_EQ(std::get<TablesNotFound>(refused).table, TownMapTable::Regions) << first;
    }
}

// A hack may move the table to free space after the names: the names below it do not end it.
TEST(FindTownMapTables, ATableKeptAfterItsNamesReadsEveryEntry)
{
    QByteArray image = MakeDemoRom(Version::Or);
    constexpr qint64 Moved = Table + 0x800;
    image.replace(Moved, 95 * LocationEntryBytes, image.mid(Table, 95 * LocationEntryBytes));
    // Follows the copy, which needs the old entries. With the old place cleared, the 95 entries
    // can come from the new one alone.
    image.replace(Table, 95 * LocationEntryBytes, QByteArray(95 * LocationEntryBytes, '\0'));
    // Moved is 0x9C82D, 0x82D into its bank, so the pointer becomes 0x482D. The name code's
    // pointer below has to move with it, to 0x482F, or it would no longer point into the table.
    PutWord(image, LocationCode + 7, int(0x4000 + Moved % BankSize));
    PutWord(image, NameCode + 9, int(0x4000 + (Moved + NamePointerInEntry) % BankSize));
    const auto found = FindTownMapTables(Span(image));
    ASSERT_TRUE(std::holds_alternative<TownMapTables>(found)) << TablesNotFoundText(std::get<TablesNotFound>(found)).toStdString();
    EXPECT_EQ(std::get<TownMapTables>(found).locationTable.offset, Moved);
    EXPECT_EQ(std::get<TownMapTables>(found).areaCount, 95);
}

// The table ends at the first entry whose name cannot be read.
TEST(FindTownMapTables, TheEntriesStopAtTheFirstUnreadableName)
{
    QByteArray image = MakeDemoRom(Version::Or);
    // Entries count from 0, so spoiling the name of entry 70 leaves entries 0 to 69, which is 70
    // areas.
    PutWord(image, Table + 4 * 70 + NamePointerInEntry, 0x8000);
    const auto found = FindTownMapTables(Span(image));
    ASSERT_TRUE(std::holds_alternative<TownMapTables>(found));
    EXPECT_EQ(std::get<TownMapTables>(found).areaCount, 70);
}

// Entries run up to the lowest name pointer: an extra area grows the table by one entry.
TEST(FindTownMapTables, CountsTheEntriesUpToTheFirstName)
{
    QByteArray image = MakeDemoRom(Version::Or);
    // 4 * 90 = 0x168, so the pointer is 0x4195. It is the lowest name pointer, and (0x4195 -
    // 0x402D) / 4 gives back the 90 entries that fit before it.
    PutWord(image, Table + 2, 0x4000 + 0x2D + 4 * 90);  // entry 0's name: an empty one where entry 90 was
    // Ends that name at once; otherwise entry 90's old bytes would be read as the text of entry
    // 0's name.
    image[Table + 4 * 90] = char(NameEnd);
    const auto found = FindTownMapTables(Span(image));
    ASSERT_TRUE(std::holds_alternative<TownMapTables>(found));
    EXPECT_EQ(std::get<TownMapTables>(found).areaCount, 90);
}

// ---- Opening: the version byte, the language, the French fallback ----

// The image with one byte of its header changed, and its header checksum made right again.
QByteArray WithHeaderByte(QByteArray image, qint64 offset, char byte)
{
    image[offset] = byte;
    WriteGameBoyHeader(image);
    return image;
}

QByteArray WithLanguage(const QByteArray &image, char letter)
{
    return WithHeaderByte(image, LanguageByteOffset, letter);
}

TEST(LayoutOf, AFrenchImageWithoutTheCodeFallsBackOnTheFrenchOffsetsWhenItsMapsEndThere)
{
    // The temporary image lives until the end of this statement, which covers the whole call that
    // reads it.
    const auto layout = LayoutOf(Span(MakeTestRom('A')));
    ASSERT_TRUE(std::holds_alternative<ImageLayout>(layout));
    const ImageLayout &found = std::get<ImageLayout>(layout);
    EXPECT_EQ(found.language, Language::French);
    EXPECT_EQ(found.tables.regions[Johto].map.offset, CristalJohtoMap);
    EXPECT_EQ(found.tables.regions[Kanto].map.offset, CristalKantoMap);
    EXPECT_EQ(found.tables.locationTable.offset, CristalLocationTable);
    EXPECT_EQ(found.tables.areaCount, 96);
    EXPECT_EQ(found.tables.locationTable.how, FoundBy::KnownOffset);
}

TEST(LayoutOf, RefusesWhatItCannotFindWithTheTableInItsDetail)
{
    QByteArray withoutEnd = MakeTestRom('G');
    // The fallback needs the $FF after Kanto's map. Without it the image is refused, and the
    // reason given is still the missing code, not the missing end byte.
    withoutEnd[OrKantoMap + MapBytes] = 0;
    // The moved tables are found through their code, so the failed $FF check is what gets reported
    // and the known French offsets are not tried.
    QByteArray frenchDamaged = MakeDemoRom(DemoOptions{Version::Or, Language::French, true});
    frenchDamaged[0x92400 + MapBytes] = 0;  // code found, its map unchecked: no fallback
    const struct {
        const char *name;
        QByteArray image;
        const char *detail;
    } cases[] = {
        {"English, no code", WithLanguage(MakeTestRom('G'), 'E'), "Worldmaps : code du jeu introuvable."},
        {"hack letter, no code", WithLanguage(MakeTestRom('S'), 'B'), "Worldmaps : "},
        {"French, no $FF after Kanto", withoutEnd, "Worldmaps : code du jeu introuvable."},
        {"French, found map failing", frenchDamaged, "$FF"},
        {"unknown version", WithHeaderByte(MakeDemoRom(Version::Or), VersionByteOffset, 'X'), ""},
    };
    for (const auto &c : cases) {
        const auto layout = LayoutOf(Span(c.image));
        ASSERT_TRUE(std::holds_alternative<InvalidRom>(layout)) << c.name;
        const QString detail = InvalidRomText(std::get<InvalidRom>(layout));
        // Any string contains an empty one, so a row that expects no detail has to test isEmpty()
        // to check anything.
        EXPECT_TRUE(QString::fromUtf8(c.detail).isEmpty() ? detail.isEmpty() : detail.contains(QString::fromUtf8(c.detail)))
            << c.name << ": " << detail.toStdString();
    }
}

// An unlisted letter reads as Other, unless the names' own table tells their language: the
// three-region hack's code ends with C, and its names are English.
TEST(LayoutOf, TheLanguageIsTheGameCodesLastLetterElseTheNamesTables)
{
    DemoOptions hack{Version::Cristal, Language::English};
    hack.polished = true;
    const struct {
        char letter;
        bool polished;
        Language language;
    } cases[] = {{'F', false, Language::French},  {'E', false, Language::English}, {'D', false, Language::German},
                 {'I', false, Language::Italian}, {'S', false, Language::Spanish}, {'B', false, Language::Other},
                 {'R', false, Language::Other},   {'C', true, Language::English},  {'F', true, Language::French}};
    for (const auto &[letter, polished, language] : cases) {
        const auto layout =
            LayoutOf(Span(WithLanguage(polished ? MakeDemoRom(hack) : MakeDemoRom(Version::Cristal), letter)));
        ASSERT_TRUE(std::holds_alternative<ImageLayout>(layout)) << letter;
        EXPECT_EQ(std::get<ImageLayout>(layout).language, language) << letter;
        EXPECT_EQ(std::get<ImageLayout>(layout).version, Version::Cristal) << letter;
    }
}

}  // namespace
