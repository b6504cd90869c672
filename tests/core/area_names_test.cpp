/*
 * Checks the program's own lists of area names for three game versions, from single entries up to
 * how the lists relate. A table of index and text pairs pins entries on both sides of index 29,
 * where the Cristal list parts from the other two. The remaining tests fix the lengths, the place
 * where Kanto starts and the equality of the lists, so an entry added to or moved in one list
 * alone fails a comparison.
 */
#include "editor/area_names.h"
#include "wording/game_texts.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using zol::AreaNames;
using zol::Version;

struct AreaCase {
    Version version;
    int index;
    const char *text;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in AreaCase's
// namespace. Without it a failure would show the struct's raw bytes.
void PrintTo(const AreaCase &c, std::ostream *out)
{
    *out << zol::GameText(c.version).toStdString() << " item " << c.index << " \"" << c.text << '"';
}

class AreaNameAt : public ::testing::TestWithParam<AreaCase> {};

TEST_P(AreaNameAt, HoldsTheGameText)
{
    const AreaCase c = GetParam();
    const QStringList names = AreaNames(c.version);
    // QStringList::at() must not be given an index past the end, so a list that is too short has
    // to stop the test here.
    ASSERT_LT(c.index, names.size());
    EXPECT_EQ(names.at(c.index).toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    SpotChecks, AreaNameAt,
    ::testing::Values(
        AreaCase{Version::Or, 0, "Zone spéciale"},
        AreaCase{Version::Or, 7, "Tour Chétiflor"},
        AreaCase{Version::Or, 9, "Ruines d'Alpha"},
        AreaCase{Version::Or, 28, "Phare"},
        AreaCase{Version::Or, 29, "Route 40"},
        AreaCase{Version::Argent, 30, "Tourb'Îles"},
        AreaCase{Version::Or, 65, "Grotte (Sombre)"},
        AreaCase{Version::Or, 83, "Îles Ecume"},
        AreaCase{Version::Argent, 84, "Cramois'Île"},
        AreaCase{Version::Or, 94, "Aquaria"},
        AreaCase{Version::Cristal, 0, "Zone spéciale"},
        AreaCase{Version::Cristal, 28, "Phare"},
        AreaCase{Version::Cristal, 29, "Tour de Combat"},
        AreaCase{Version::Cristal, 30, "Route 40"},
        AreaCase{Version::Cristal, 31, "Tourb'Îles"},
        AreaCase{Version::Cristal, 85, "Cramois'Île"},
        AreaCase{Version::Cristal, 95, "Aquaria"}),
    [](const auto &info) {
        // "Version Or" item 7 is named OrItem7.
        return zol::GameText(info.param.version).section(QLatin1Char(' '), 1).toStdString() + "Item" +
               std::to_string(info.param.index);
    });

TEST(AreaNames, CristalHasOneAreaMoreThanOrAndArgent)
{
    EXPECT_EQ(AreaNames(Version::Or).size(), 95);
    EXPECT_EQ(AreaNames(Version::Argent).size(), 95);
    EXPECT_EQ(AreaNames(Version::Cristal).size(), 96);
}

TEST(AreaNames, KantoStartsAtBourgPalette)
{
    for (const Version version : {Version::Or, Version::Argent, Version::Cristal}) {
        const QStringList names = AreaNames(version);
        EXPECT_EQ(names.value(KnownFirstKantoArea(version)), QStringLiteral("Bourg Palette"));
        EXPECT_EQ(names.value(KnownFirstKantoArea(version) - 1), QStringLiteral("Mont Argenté"));
    }
}

TEST(AreaNames, OrAndArgentShareTheirList)
{
    EXPECT_EQ(AreaNames(Version::Or), AreaNames(Version::Argent));
}

TEST(AreaNames, CristalIsOrWithTheTowerAfterTheLighthouse)
{
    QStringList expected = AreaNames(Version::Or);
    // Entries 0 to 28 keep their index and the later ones move up by one: Route 40 goes from 29 to
    // 30, Aquaria from 94 to 95.
    expected.insert(29, QStringLiteral("Tour de Combat"));
    EXPECT_EQ(AreaNames(Version::Cristal), expected);
}

}  // namespace
