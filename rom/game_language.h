#pragma once
// The language of an image: the last letter of its game code.

#include <QString>
#include <QtGlobal>

namespace zol {

enum class Language { French, English, German, Italian, Spanish, Other };

// The game code's last letter, at the end of $13F-$142.
inline constexpr qint64 LanguageByteOffset = 0x142;

Language LanguageFromByte(quint8 byte);
char LanguageByte(Language language);

}  // namespace zol
