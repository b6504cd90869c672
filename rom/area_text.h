#pragma once
// Area names as the game stores them: one byte per character through the game's character
// table, ended by $50.

#include "rom/game_language.h"
#include "rom/name_charset.h"

#include <QByteArray>
#include <QString>
#include <span>
#include <variant>

namespace zol {

inline constexpr quint8 NameEnd = NameEndOf(NameCharset::Game);

// The character table an image's names are read and written with.
struct NameText {
    Language language = Language::French;
    NameCharset charset = NameCharset::Game;

    NameText(Language language, NameCharset charset = NameCharset::Game) : language(language), charset(charset) {}
    quint8 end() const { return NameEndOf(charset); }
    // The breakable space: $1F, or the hack's $5E.
    quint8 breakableSpace() const;
};

// "?", which also stands for a character the table lacks.
inline constexpr quint8 QuestionMark = 0xE6;

// The name held by bytes, up to their first end byte or their end. A soft line break reads as a
// space, a hyphenation point as nothing, a byte the table lacks as "?". A language the
// program does not list reads with the English table.
QString DecodeAreaName(std::span<const quint8> bytes, NameText text);
// The bytes of a name followed by $50; a character the table lacks is written as "?".
QByteArray EncodeAreaName(const QString &name, NameText text);

// How the editor writes a name's breaks so they can be seen and typed: the breakable space
// ($1F: a space, or a new line on the town map) and the word-break opportunity ($25, which the
// hack's table lacks).
inline constexpr char16_t BreakableSpaceMark = u'\u00AF';  // ¯
inline constexpr char16_t WordBreakMark = u'\u00B7';       // ·
inline constexpr quint8 BreakableSpace = 0x1F;
inline constexpr quint8 WordBreak = 0x25;

// The first character of a name that the image's table lacks, and where it stands, from 1.
struct MissingCharacter {
    QString character;
    int position = 0;
};

// The name held by bytes as stored, up to their first $50: breaks show as ¯ and ·, a byte the
// table lacks as "?".
QString StoredNameText(std::span<const quint8> bytes, NameText table);
// The bytes of a name written with ¯ and · for its breaks, followed by $50; or the first
// character the table lacks.
std::variant<QByteArray, MissingCharacter> EncodeStoredName(const QString &text, NameText table);
// Whether the byte is one of a name's breaks rather than a character.
bool IsNameBreak(quint8 byte, NameText table);

}  // namespace zol
