// Renaming an area in a demo image: the checks, where the bytes go, one step of the history,
// and the "Zone" list turning to the image's names.
#include "demo/demo_rom.h"
#include "editor/area_names.h"
#include "editor/document.h"
#include "editor/name_check.h"
#include "rom/area_text.h"
#include "tests/fixtures.h"
#include "wording/name_checks.h"

#include <gtest/gtest.h>

using namespace zol;

namespace {

class AreaRename : public ::testing::Test {
protected:
    // Opens a demo image of the language; English by default.
    void open(const DemoOptions &options, const QByteArray &changedBytes = {})
    {
        const QByteArray bytes = changedBytes.isEmpty() ? MakeDemoRom(options) : changedBytes;
        ASSERT_TRUE(std::holds_alternative<Version>(document.open(WriteFile(dir, QStringLiteral("rom.gbc"), bytes))));
    }
    QStringList storedNames() const
    {
        QStringList names;
        for (int item = 0; item < AreaCount(document.rom()); ++item)
            names.append(StoredNameText(document.rom(), item));
        return names;
    }
    // The offsets that differ between two images.
    static QList<qint64> Changed(const QByteArray &before, const QByteArray &after)
    {
        QList<qint64> offsets;
        for (qint64 at = 0; at < before.size(); ++at)
            if (before[at] != after[at])
                offsets.append(at);
        return offsets;
    }

    QTemporaryDir dir;
    Document document;
};

const DemoOptions English{Version::Or, Language::English, false};

// The warnings as the rename dialog words them.
QStringList WarningTexts(const NameCheck &check)
{
    QStringList texts;
    for (const NameWarning &warning : check.warnings)
        texts.append(NameWarningText(warning));
    return texts;
}

TEST_F(AreaRename, RefusesAndWritesNothing)
{
    open(English);
    const QByteArray before = document.rom().bytes();
    const struct {
        const char *text;
        const char *refusal;
    } cases[] = {
        {"Ñandú Road", "Le caractère « Ñ » (position 1) n'existe pas dans la table de caractères de l'image."},
        {"Area 2's Gates×Gate", "Nom trop long : 19 octets avec sa fin, le jeu n'en copie que 18."},
        {"Area 2's Big Gate", "Les noms ne tiennent plus dans la place qu'ils ont dans l'image : il manque 4 octet(s)."},
    };
    for (const auto &c : cases) {
        const auto refusal = document.renameArea(2, QString::fromUtf8(c.text));
        ASSERT_TRUE(refusal) << c.text;
        EXPECT_EQ(EditRefusalText(*refusal), QString::fromUtf8(c.refusal)) << c.text;
        EXPECT_EQ(document.rom().bytes(), before) << c.text;
        EXPECT_FALSE(document.isModified()) << c.text;
        EXPECT_EQ(document.history().count(), 0) << c.text;
    }
}

TEST_F(AreaRename, ARepackKeepsEveryOtherNameAndIsOneStep)
{
    open(English);
    const QByteArray opened = document.rom().bytes();
    QStringList expected = storedNames();
    ASSERT_EQ(document.renameArea(10, QStringLiteral("X")), std::nullopt);
    ASSERT_EQ(document.renameArea(2, QString::fromUtf8("Area·2's¯Big Gate")), std::nullopt);
    expected[10] = QStringLiteral("X");
    expected[2] = QString::fromUtf8("Area·2's¯Big Gate");
    EXPECT_EQ(storedNames(), expected);
    EXPECT_TRUE(document.isModified());

    // Only the pool and the entries' name pointers changed.
    const ByteRange pool = *document.rom().namePool();
    for (const qint64 offset : Changed(opened, document.rom().bytes())) {
        const qint64 fromTable = offset - LocationEntryOffset(document.rom(), 0);
        const bool inPool = offset >= pool.start && offset < pool.start + pool.size;
        const bool inPointer = fromTable >= 0 && fromTable < AreaCount(document.rom()) * LocationEntryBytes &&
                               fromTable % LocationEntryBytes >= NamePointerInEntry;
        EXPECT_TRUE(inPool || inPointer) << std::hex << offset;
    }
    const QByteArray renamed = document.rom().bytes();
    document.history().undo();
    document.history().undo();
    EXPECT_EQ(document.rom().bytes(), opened);
    EXPECT_FALSE(document.isModified());
    document.history().redo();
    document.history().redo();
    EXPECT_EQ(document.rom().bytes(), renamed);

    // Saved and opened again, the image reads the same names.
    ASSERT_FALSE(document.save().error);
    open(English, ReadFile(document.rom().path()));
    EXPECT_EQ(storedNames(), expected);
}

// The image takes writes into the pool of names, and none past either of its ends.
TEST(NamePoolWrites, StayInsideThePool)
{
    const QByteArray bytes = MakeDemoRom(English);
    const auto span = std::span(reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size()));
    const ImageLayout layout{Version::Or, Language::English, std::get<TownMapTables>(FindTownMapTables(span)), {}};
    RomImage rom(QString(), bytes, layout);
    ASSERT_TRUE(rom.namePool());
    const ByteRange pool = *rom.namePool();
    EXPECT_EQ(pool.start, LocationEntryOffset(rom, AreaCount(rom)));  // the demo's names follow the table
    const std::array<quint8, 2> two = {NameEnd, NameEnd};
    EXPECT_TRUE(rom.write(pool.start, two));
    EXPECT_TRUE(rom.write(pool.start + pool.size - 2, two));
    EXPECT_FALSE(rom.write(pool.start + pool.size - 1, two));
    EXPECT_FALSE(rom.write(pool.start - 1 - LocationEntryBytes, std::array<quint8, 6>{}));  // last entry and pool
}

TEST_F(AreaRename, ASharedNameChangesForBothEntries)
{
    QByteArray bytes = MakeDemoRom(English);
    const qint64 table = KnownLocationEntryOffset(Version::Or, 0);
    bytes.replace(table + 5 * LocationEntryBytes + NamePointerInEntry, 2,
                  bytes.mid(table + 3 * LocationEntryBytes + NamePointerInEntry, 2));
    open(English, bytes);
    const NamePool pool = std::get<NamePool>(CurrentNamePool(document.rom()));
    const NameCheck check = CheckAreaName(document.rom(), pool, 3, QStringLiteral("Shared Gate"));
    EXPECT_EQ(WarningTexts(check), QStringList{QStringLiteral("Ce nom est aussi celui de « Area 3's Gate » (zone 5) : les "
                                                         "deux changent.")});
    ASSERT_EQ(document.renameArea(3, QStringLiteral("Shared Gate")), std::nullopt);
    EXPECT_EQ(StoredNameText(document.rom(), 5), QStringLiteral("Shared Gate"));
    EXPECT_EQ(StoredNameText(document.rom(), 4), QStringLiteral("Area 4's Gate"));
}

TEST_F(AreaRename, WarnsOfALineLongerThanAnyNameHas)
{
    open(English);
    ASSERT_EQ(document.renameArea(20, QStringLiteral("X")), std::nullopt);  // room for longer names
    const NamePool pool = std::get<NamePool>(CurrentNamePool(document.rom()));
    // The demo's longest line is "Area 94's Gate", 13 tiles: "'s" is one.
    for (const char *fits : {"Area 10 Gate!", "Long Lines¯Fit 13"}) {
        const NameCheck check = CheckAreaName(document.rom(), pool, 10, QString::fromUtf8(fits));
        EXPECT_EQ(check.refusal, std::nullopt) << fits;
        EXPECT_TRUE(check.warnings.empty()) << fits;
    }
    EXPECT_EQ(WarningTexts(CheckAreaName(document.rom(), pool, 10, QStringLiteral("Area 10 Gates!"))),
              QStringList{QStringLiteral("Une ligne de 14 caractères dépasse la plus longue des noms actuels (13) : la "
                                         "carte pourrait la couper.")});
}

// A French image shows the program's list while its names are the French games'; once one
// differs, the names it stores.
TEST_F(AreaRename, TheListTurnsToTheImagesNamesOnceOneDiffers)
{
    open({Version::Cristal});
    EXPECT_FALSE(ShowsStoredNames(document.rom()));
    ASSERT_EQ(document.renameArea(1, QString::fromUtf8("Bourg¯Neuf")), std::nullopt);
    EXPECT_TRUE(ShowsStoredNames(document.rom()));
    EXPECT_EQ(AreaNames(document.rom()).value(1), QStringLiteral("Bourg Neuf"));
    EXPECT_EQ(AreaNames(document.rom()).value(2), QStringLiteral("Route 29"));
    document.history().undo();
    EXPECT_FALSE(ShowsStoredNames(document.rom()));
    EXPECT_EQ(AreaNames(document.rom()).value(1), QStringLiteral("Bourg Geon"));
}

// A name still reads as the French games' whatever its case and accents; any other letter
// makes it the image's own.
TEST_F(AreaRename, TheFrenchNamesAreKnownWhateverTheirCaseAndAccents)
{
    const struct {
        const char *name;
        bool ownName;
    } cases[] = {
        {"BOURG GEON", false}, {"bourg géon", false}, {"Bourg Geo?", true}, {"Bourg Gexn", true}, {"Bourg Geo", true},
    };
    for (const auto &c : cases) {
        open({Version::Cristal});
        ASSERT_EQ(document.renameArea(1, QString::fromUtf8(c.name)), std::nullopt) << c.name;
        EXPECT_EQ(ShowsStoredNames(document.rom()), c.ownName) << c.name;
    }
}

}  // namespace
