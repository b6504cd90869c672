// Area names as the game stores them, in each language's character table.
#include "demo/demo_rom.h"
#include "editor/area_names.h"
#include "editor/palette.h"
#include "rom/area_text.h"
#include "rom/rom_file.h"
#include "wording/game_texts.h"

#include <gtest/gtest.h>

using namespace zol;

namespace {

// Takes ints so that the tables below need no cast for each byte; the iterator constructor
// converts them to quint8.
std::vector<quint8> Bytes(std::initializer_list<int> values)
{
    return std::vector<quint8>(values.begin(), values.end());
}

// The same byte reads differently from one language to another: 0xBA is "à" in French and Italian
// but "?" in English, whose table lacks it. One byte can also give two characters, as 0xD4 gives
// "'s" in English, or none: in the "R STU" case 0x1F is the space, while 0x1E and 0x25 leave no
// trace in the text.
TEST(DecodeAreaName, ReadsEachLanguagesTableUpToTheEndByte)
{
    const struct {
        Language language;
        std::vector<quint8> bytes;
        const char *text;
    } cases[] = {
        {Language::English, Bytes({0x8D, 0x84, 0x96, 0x7F, 0x81, 0x80, 0x91, 0x8A, 0x50}), "NEW BARK"},
        {Language::English, Bytes({0x80, 0xD4, 0x7F, 0xF7, 0xF6, 0xE7, 0x50, 0x80}), "A's 10!"},  // stops at $50
        {Language::English, Bytes({0x91, 0x1F, 0x92, 0x1E, 0x93, 0x25, 0x94}), "R STU"},  // no $50: up to the end
        {Language::English, Bytes({0x80, 0x00, 0xBA, 0xD7}), "A???"},  // bytes the table lacks
        {Language::Other, Bytes({0xA0, 0xD0, 0x50}), "a'd"},  // an unlisted letter reads as English
        {Language::French, Bytes({0x82, 0xA4, 0xAB, 0xBA, 0xC6, 0xBF, 0xD7, 0xBE, 0x50}), "Celàëçl'ß"},
        {Language::German, Bytes({0x92, 0xB3, 0xB1, 0xA0, 0xBE, 0xA4, 0x7F, 0xC2, 0x50}), "Straße Ü"},
        {Language::Spanish, Bytes({0xE4, 0xBF, 0xAB, 0xCA, 0xD6, 0xE5, 0xD9, 0x50}), "¿ÁlÑº¡'l"},
        {Language::Italian, Bytes({0x82, 0xA8, 0xB3, 0xB3, 0xBA, 0x7F, 0xE9, 0xD7, 0xEF, 0xF5, 0xF1, 0x50}), "Città &&♂♀×"},
        {Language::English, Bytes({0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xE0, 0xE3, 0xE6, 0xE8, 0xEA, 0xF3, 0xF4}),
         "():;[]'-?.é/,"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecodeAreaName(c.bytes, c.language), QString::fromUtf8(c.text)) << c.text;
}

TEST(EncodeAreaName, IsReadBackAsWrittenWithTheEndByte)
{
    for (const Language language : {Language::French, Language::English, Language::German, Language::Italian,
                                    Language::Spanish}) {
        const QString name = DemoAreaName(language, 42);
        const QByteArray bytes = EncodeAreaName(name, language);
        // Checked apart from the round trip, because decoding also stops at the end of the span: a
        // name encoded without its end byte would still read back correctly.
        EXPECT_EQ(quint8(bytes.back()), NameEnd);
        const auto span = std::span(reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size()));
        EXPECT_EQ(DecodeAreaName(span, language), name);
    }
}

// The span is just a view of the local bytes, so it must not be kept beyond this function. If
// LayoutOf does not recognise the image, std::get throws and the calling test fails.
RomImage OpenedDemo(const DemoOptions &options)
{
    const QByteArray bytes = MakeDemoRom(options);
    auto layout = LayoutOf(std::span(reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size())));
    return RomImage(QString(), bytes, std::get<ImageLayout>(layout));
}

TEST(AreaNames, FrenchImagesShowTheProgramsListOthersTheNamesTheyStore)
{
    const RomImage french = OpenedDemo({Version::Cristal});
    EXPECT_EQ(AreaNames(french), AreaNames(Version::Cristal));
    EXPECT_EQ(GameText(french.format()), QStringLiteral("Version Cristal"));
    for (const auto &[language, text] : {std::pair{Language::English, "Version Or (anglaise)"},
                                         std::pair{Language::German, "Version Or (allemande)"},
                                         std::pair{Language::Other, "Version Or (autre langue)"}}) {
        const RomImage image = OpenedDemo({Version::Or, language, true});
        const QStringList names = AreaNames(image);
        ASSERT_EQ(names.size(), 95);
        for (int item = 0; item < names.size(); ++item)
            EXPECT_EQ(names[item], DemoAreaName(language, item));
        EXPECT_EQ(GameText(image.format()), QString::fromUtf8(text));
    }
}

// There are two wraps: 47 goes back to 0, and so does 0xFE, since one more step would give 0xFF,
// the byte that ends a map. A value between them, such as 0xFD, moves up by one.
TEST(NextTile, AStepUpNeverReachesTheMapEndByte)
{
    EXPECT_EQ(NextTile(47), 0);
    EXPECT_EQ(NextTile(0xFD), 0xFE);
    EXPECT_EQ(NextTile(0xFE), 0);
}

}  // namespace
