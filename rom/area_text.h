#pragma once
// Area names as the game stores them: one byte per character through the game's character
// table, ended by $50.

#include "rom/game_language.h"

#include <QByteArray>
#include <QString>
#include <span>

namespace zol {

inline constexpr quint8 NameEnd = 0x50;
// "?", which also stands for a character the table lacks.
inline constexpr quint8 QuestionMark = 0xE6;

// The name held by bytes, up to their first $50 or their end. A soft line break reads as a
// space, a hyphenation point as nothing, a byte the table lacks as "?". A language the
// program does not list reads with the English table.
QString DecodeAreaName(std::span<const quint8> bytes, Language language);
// The bytes of a name followed by $50; a character the table lacks is written as "?".
QByteArray EncodeAreaName(const QString &name, Language language);

}  // namespace zol
