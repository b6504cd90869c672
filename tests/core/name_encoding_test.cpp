// Area names written with their breaks visible (¯ and ·), in each language's character table.
#include "rom/area_text.h"

#include <gtest/gtest.h>

using namespace zol;

namespace {

// Takes ints because a value above 0x7F in a braced list of char would be a narrowing conversion,
// which does not compile where char is signed.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

// A view only: the array must outlive it, so a temporary may be passed only within the same
// expression.
std::span<const quint8> Span(const QByteArray &bytes)
{
    return {reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size())};
}

TEST(StoredName, RoundTripsThroughEachCharacterTable)
{
    const NameText polished(Language::English, NameCharset::Polished);
    // Some pairs of characters take a single byte, and must be matched before their first
    // character alone: "d'" is 0xD5 in French, "'s" is 0xD4 in English but 0xC5 in the Polished
    // table, where an apostrophe followed by none of its letters is 0xC0. The line break differs
    // too, 0x1F or 0x5E.
    const struct {
        NameText table;
        const char *text;
        QByteArray bytes;  // without the end byte
    } cases[] = {
        {Language::French, "Ville¯d'Azur", Bytes({0x95, 0xA8, 0xAB, 0xAB, 0xA4, 0x1F, 0xD5, 0x80, 0xB9, 0xB4, 0xB1})},
        {Language::French, "Chênes·ça", Bytes({0x82, 0xA7, 0xCB, 0xAD, 0xA4, 0xB2, 0x25, 0xBF, 0xA0})},
        {Language::English, "Bill's¯House", Bytes({0x81, 0xA8, 0xAB, 0xAB, 0xD4, 0x1F, 0x87, 0xAE, 0xB4, 0xB2, 0xA4})},
        {Language::German, "Straße¯Ü", Bytes({0x92, 0xB3, 0xB1, 0xA0, 0xBE, 0xA4, 0x1F, 0xC2})},
        {Language::Spanish, "¿Área·'s?", Bytes({0xE4, 0xBF, 0xB1, 0xA4, 0xA0, 0x25, 0xDC, 0xE6})},
        {Language::Italian, "Città·Ò 9", Bytes({0x82, 0xA8, 0xB3, 0xB3, 0xBA, 0x25, 0xCB, 0x7F, 0xFF})},
        {Language::English, "", QByteArray()},
        {polished, "Bill's¯Café (2)!", Bytes({0x81, 0xA8, 0xAB, 0xAB, 0xC5, 0x5E, 0x82, 0xA0, 0xA5, 0xC8, 0x7F, 0x9A, 0xE2,
                                                0x9B, 0x9F})},
        {polished, "'d'l'm'r't'v'.,?09", Bytes({0xC1, 0xC2, 0xC3, 0xC4, 0xC6, 0xC7, 0xC0, 0x9C, 0x9D, 0x9E, 0xE0, 0xE9})},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const auto encoded = EncodeStoredName(text, c.table);
        ASSERT_TRUE(std::holds_alternative<QByteArray>(encoded)) << c.text;
        EXPECT_EQ(std::get<QByteArray>(encoded), c.bytes + char(c.table.end())) << c.text;
        // The 0x80 after the end byte is a letter, A in the French table, so a reader running past
        // the end would return a longer text.
        EXPECT_EQ(StoredNameText(Span(c.bytes + char(c.table.end()) + "\x80"), c.table), text) << c.text;
    }
}

TEST(StoredName, NamesTheFirstCharacterTheTableLacks)
{
    // Positions count characters from 1: in "Cramois'Île" the Î comes after eight others. The
    // guitar takes two QChars, and the refusal must return both, not half of the pair.
    const struct {
        NameText table;
        const char *text;
        const char *missing;
        int position;
    } cases[] = {
        {Language::English, "Ñandú", "Ñ", 1},
        {Language::French, "Cramois'Île", "Î", 9},  // the table has î, not Î
        {Language::Spanish, "Straße", "ß", 5},
        {Language::German, "Rock 🎸 Road", "🎸", 6},  // a character outside the 16-bit range is one
        {Language::English, "a<BSP>b", "<", 2},
        {{Language::English, NameCharset::Polished}, "Ab·c", "·", 3},  // the hack's table has no word break
        {{Language::English, NameCharset::Polished}, "Bien-être", "-", 5},
    };
    for (const auto &c : cases) {
        const auto encoded = EncodeStoredName(QString::fromUtf8(c.text), c.table);
        ASSERT_TRUE(std::holds_alternative<MissingCharacter>(encoded)) << c.text;
        EXPECT_EQ(std::get<MissingCharacter>(encoded).character, QString::fromUtf8(c.missing)) << c.text;
        EXPECT_EQ(std::get<MissingCharacter>(encoded).position, c.position) << c.text;
    }
}

}  // namespace
