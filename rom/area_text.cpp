/*
 * Translates area names between the game's bytes and text, both ways through the same tables,
 * which map a byte to its text. Decoding indexes the table by byte, while encoding searches it for
 * the longest text that fits, so a table change alters both. DecodeAreaName and EncodeAreaName
 * work on plain text and put "?" for what the table lacks. StoredNameText and EncodeStoredName
 * keep the breaks as visible marks, and that encoder reports a missing character instead of
 * replacing it.
 */
#include "rom/area_text.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>

namespace zol {

namespace {

// Both bytes show as the same mark in StoredNameText, and EncodeStoredName writes that mark as
// WordBreak, so a stored 0x1E comes back as 0x25.
constexpr quint8 HyphenationPoints[] = {0x1E, WordBreak};
// PolishedTable has no text for this byte, so readers must test for it before the lookup or it
// would show as "?".
constexpr quint8 PolishedBreakableSpace = 0x5E;
// Must stay where PolishedTable puts "?": the run from 0x9A holds "().,?!", whose fifth character
// falls on 0x9E.
constexpr quint8 PolishedQuestionMark = 0x9E;

using CharTable = std::array<QString, 256>;

// Gives each UTF-16 unit its own byte, so a run can't hold characters outside the basic plane. The
// run must end by 0xFF: the ten digits from 0xF6 just fit. Later calls overwrite earlier entries.
void PutRun(CharTable &table, int first, const char *characters)
{
    const QString text = QString::fromUtf8(characters);
    for (int i = 0; i < text.size(); ++i)
        table[first + i] = text[i];
}

// Unlike PutRun, one byte can stand for several characters here, as "'s" does.
void PutEach(CharTable &table, int first, std::initializer_list<const char *> texts)
{
    for (const char *text : texts)
        table[first++] = QString::fromUtf8(text);
}

// What every language shares.
CharTable CommonTable()
{
    // Entries not filled below stay empty strings, which is how the rest of the code recognises a
    // byte the table lacks.
    CharTable table;
    table[0x7F] = QStringLiteral(" ");
    PutRun(table, 0x80, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    PutRun(table, 0xA0, "abcdefghijklmnopqrstuvwxyz");
    PutRun(table, 0xF6, "0123456789");
    PutRun(table, 0x9A, "():;[]");
    PutRun(table, 0xC0, "ÄÖÜäöü");
    PutEach(table, 0xE0, {"'"});
    PutEach(table, 0xE3, {"-"});
    PutRun(table, QuestionMark, "?!.&é");
    PutEach(table, 0xEF, {"♂"});
    PutEach(table, 0xF1, {"×"});
    PutRun(table, 0xF3, "/,♀");
    return table;
}

CharTable EnglishTable()
{
    CharTable table = CommonTable();
    PutEach(table, 0xD0, {"'d", "'l", "'m", "'r", "'s", "'t", "'v"});
    return table;
}

// The twelve contractions fill 0xD4 to 0xDF, right up to the shared apostrophe at 0xE0; one more
// would overwrite it.
CharTable FrenchGermanTable()
{
    CharTable table = CommonTable();
    PutRun(table, 0xBA, "àè");
    PutRun(table, 0xBD, "ùßç");
    PutRun(table, 0xC6, "ëïâôûêî");
    PutEach(table, 0xD4, {"c'", "d'", "j'", "l'", "m'", "n'", "p'", "s'", "'s", "t'", "u'", "y'"});
    return table;
}

CharTable SpanishItalianTable()
{
    // "é" and "&" end up on two bytes each, the shared ones and those set here. Both decode, but
    // LongestMatch keeps the lowest byte, so they are written as 0xBC and 0xD7.
    CharTable table = CommonTable();
    PutRun(table, 0xBA, "àèéùÀÁ");
    PutRun(table, 0xC6, "ÈÉÌÍÑÒÓÙÚáìíñòóúº&");
    PutEach(table, 0xD8, {"'d", "'l", "'m", "'r", "'s", "'t", "'v"});
    PutRun(table, 0xE4, "¿¡");
    return table;
}

CharTable PolishedTable()
{
    // Starts empty rather than from CommonTable, because the two disagree on many bytes: 0xC0 is
    // an apostrophe here and "Ä" there.
    CharTable table;
    table[0x7F] = QStringLiteral(" ");
    PutRun(table, 0x80, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    PutRun(table, 0x9A, "().,?!");
    PutRun(table, 0xA0, "abcdefghijklmnopqrstuvwxyz");
    PutEach(table, 0xC0, {"'", "'d", "'l", "'m", "'r", "'s", "'t", "'v", "é"});
    PutRun(table, 0xE0, "0123456789");
    return table;
}

const CharTable &LanguageTable(Language language)
{
    // Each table is built once, on the first call, and lives until the program ends, so callers
    // may keep the reference.
    static const CharTable english = EnglishTable();
    static const CharTable frenchGerman = FrenchGermanTable();
    static const CharTable spanishItalian = SpanishItalianTable();
    switch (language) {
    case Language::French:
    case Language::German: return frenchGerman;
    case Language::Italian:
    case Language::Spanish: return spanishItalian;
    case Language::English:
    case Language::Other: break;
    }
    return english;
}

const CharTable &TableOf(NameText text)
{
    static const CharTable polished = PolishedTable();
    // The language plays no part in the Polished character set.
    return text.charset == NameCharset::Polished ? polished : LanguageTable(text.language);
}

quint8 QuestionMarkOf(NameText text)
{
    return text.charset == NameCharset::Polished ? PolishedQuestionMark : QuestionMark;
}

// The hack's table has no hyphenation point.
bool IsHyphenationPoint(quint8 byte, NameText text)
{
    return text.charset == NameCharset::Game &&
           std::find(std::begin(HyphenationPoints), std::end(HyphenationPoints), byte) != std::end(HyphenationPoints);
}

// The byte whose text is the longest that starts the name at `at`, so "'s" is written as one
// byte where the table has it; nothing when no byte's text starts there.
std::optional<quint8> LongestMatch(const CharTable &table, const QString &name, int at)
{
    // The emptiness test must come first: an empty text has no front, and every string starts with
    // it. `at` must lie inside the name, since rest.front() needs a character. Of equally long
    // texts the lowest byte wins, as only a longer one replaces the best.
    std::optional<quint8> best;
    const QStringView rest = QStringView(name).mid(at);
    for (int byte = 0; byte < 256; ++byte)
        if (!table[byte].isEmpty() && table[byte].front() == rest.front() && rest.startsWith(table[byte]) &&
            (!best || table[byte].size() > table[*best].size()))
            best = quint8(byte);
    return best;
}

// One character of text at `at`: a surrogate pair counts as one.
QString CharacterAt(const QString &text, int at)
{
    // The bounds test leaves a high surrogate at the very end of the text as a single unit.
    return text.mid(at, text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1);
}

// One byte's text, "?" for a byte the table lacks.
void AppendByteText(QVarLengthArray<QChar, 32> &name, const QString &text)
{
    if (text.isEmpty())
        name.append(QLatin1Char('?'));
    else
        name.append(text.constData(), text.size());
}

}  // namespace

quint8 NameText::breakableSpace() const
{
    return charset == NameCharset::Game ? BreakableSpace : PolishedBreakableSpace;
}

// Every name is read at each open: the characters gather on the stack, and the text is made once.
QString DecodeAreaName(std::span<const quint8> bytes, NameText text)
{
    const CharTable &table = TableOf(text);
    const quint8 end = text.end(), breakableSpace = text.breakableSpace();
    QVarLengthArray<QChar, 32> name;
    for (const quint8 byte : bytes) {
        if (byte == end)
            break;
        // Breaks are handled before the lookup, since the tables hold no text for them and they
        // would come out as "?".
        if (byte == breakableSpace)
            name.append(QLatin1Char(' '));
        else if (!IsHyphenationPoint(byte, text))
            AppendByteText(name, table[byte]);
    }
    return QString(name.constData(), name.size());
}

QByteArray EncodeAreaName(const QString &name, NameText text)
{
    const CharTable &table = TableOf(text);
    QByteArray bytes;
    for (int at = 0; at < name.size();) {
        // With the English table "Ann's" becomes 80 AD AD D4 and the end byte, the "'s" taking one
        // byte. A space is written as the table's 0x7F, so breaks that DecodeAreaName turned into
        // spaces or dropped are not restored.
        const auto byte = LongestMatch(table, name, at);
        bytes += char(byte.value_or(QuestionMarkOf(text)));
        // An unmatched character advances by one UTF-16 unit, so a surrogate pair is written as
        // two question marks.
        at += byte ? int(table[*byte].size()) : 1;
    }
    bytes += char(text.end());
    return bytes;
}

bool IsNameBreak(quint8 byte, NameText table)
{
    return byte == table.breakableSpace() || IsHyphenationPoint(byte, table);
}

QString StoredNameText(std::span<const quint8> bytes, NameText names)
{
    const CharTable &table = TableOf(names);
    QString text;
    for (const quint8 byte : bytes) {
        if (byte == names.end())
            break;
        if (byte == names.breakableSpace())
            text += BreakableSpaceMark;
        else if (IsHyphenationPoint(byte, names))
            text += WordBreakMark;
        else
            text += table[byte].isEmpty() ? QStringLiteral("?") : table[byte];
    }
    return text;
}

std::variant<QByteArray, MissingCharacter> EncodeStoredName(const QString &text, NameText names)
{
    const CharTable &table = TableOf(names);
    QByteArray bytes;
    for (int at = 0; at < text.size();) {
        // In the Polished set the word-break mark is no break: it goes on to the table, which
        // lacks it, and is returned as missing.
        const bool wordBreak = text[at] == WordBreakMark && names.charset == NameCharset::Game;
        if (text[at] == BreakableSpaceMark || wordBreak) {
            bytes += char(wordBreak ? WordBreak : names.breakableSpace());
            ++at;
            continue;
        }
        const auto byte = LongestMatch(table, text, at);
        // The position counts UTF-16 units from 1. The bytes gathered so far are dropped, so a
        // caller gets a whole name or none.
        if (!byte)
            return MissingCharacter{CharacterAt(text, at), at + 1};
        bytes += char(*byte);
        at += int(table[*byte].size());
    }
    bytes += char(names.end());
    return bytes;
}

}  // namespace zol
