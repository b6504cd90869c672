// An image whose tables lie elsewhere than in the French games is edited where its code
// says they are, and nowhere else.
#include "demo/demo_rom.h"
#include "editor/document.h"
#include "tests/fixtures.h"
#include "wording/status_texts.h"

#include <gtest/gtest.h>

using namespace zol;

namespace {

TEST(MovedTables, EditsAndSavesOnlyTheBytesOfTheFoundTables)
{
    QTemporaryDir dir;
    const QByteArray original = MakeDemoRom({Version::Cristal, Language::English, true});
    const QString path = WriteFile(dir, QStringLiteral("moved.gbc"), original);
    Document document;
    ASSERT_TRUE(std::holds_alternative<Version>(document.open(path)));

    // This local name hides the region's, which is why loadRegion is given zol::Kanto.
    constexpr qint64 Kanto = 0x92569;
    // Entries are 4 bytes long, so entry 5 starts 20 bytes in, at 0x1C9993, the address the status
    // text must show.
    constexpr qint64 Entry5 = 0x1C997F + 5 * 4;
    document.loadRegion(zol::Kanto);
    EXPECT_EQ(document.mapPos(), Kanto);
    document.startStroke(MapBytes - 1, MapCell{quint8(47)});  // the last cell
    document.endStroke();
    // The new values must differ from the demo's bytes, or their positions would be absent from
    // the list of changes below.
    ASSERT_FALSE(document.moveArea(5, {201, 202}));
    const SaveOutcome outcome = document.save();
    ASSERT_FALSE(outcome.error);
    ASSERT_TRUE(outcome.saved);
    EXPECT_EQ(SavedText(outcome.saved->mapPos, outcome.saved->locPos), QStringLiteral("Correctement sauvé vers $92569 et $1C9993 "));

    const QByteArray saved = ReadFile(path);
    ASSERT_EQ(saved.size(), original.size());
    // Comparing the whole image, not just the tables, shows that saving touches nothing else, the
    // header included.
    std::vector<qint64> changed;
    for (qint64 at = 0; at < saved.size(); ++at)
        if (saved[at] != original[at])
            changed.push_back(at);
    EXPECT_EQ(changed, (std::vector<qint64>{Kanto + MapBytes - 1, Entry5, Entry5 + 1}));
    // The edited cell is the map's last, so a write one byte too far would land on this end byte.
    EXPECT_EQ(quint8(saved[Kanto + MapBytes]), MapEndByte);
}

}  // namespace
