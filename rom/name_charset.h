#pragma once
// Which character table an image's area names use.

#include "rom/game_language.h"

#include <QtGlobal>
#include <optional>

namespace zol {

// The game's table for the image's language, or the one of the Crystal hack with three
// regions, which has its own letters and ends a name with $53.
enum class NameCharset { Game, Polished };

// The byte that ends a name: $50, or the hack's $53.
inline constexpr quint8 NameEndOf(NameCharset charset)
{
    return charset == NameCharset::Game ? 0x50 : 0x53;
}

// The language a table's names are in, where the table has one of its own: the hack's are
// English. The game's tables follow the image's language.
inline constexpr std::optional<Language> CharsetLanguage(NameCharset charset)
{
    if (charset == NameCharset::Polished)
        return Language::English;
    return std::nullopt;
}

}  // namespace zol
