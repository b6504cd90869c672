#pragma once
// Which character table an image's area names use.

#include <QtGlobal>

namespace zol {

// The game's table for the image's language, or the one of the Crystal hack with three
// regions, which has its own letters and ends a name with $53.
enum class NameCharset { Game, Polished };

// The byte that ends a name: $50, or the hack's $53.
inline constexpr quint8 NameEndOf(NameCharset charset)
{
    return charset == NameCharset::Game ? 0x50 : 0x53;
}

}  // namespace zol
