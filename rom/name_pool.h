#pragma once
// Where the area names lie: packed one after another in a pool of the location table's bank,
// from the lowest name pointer to the end of the name that ends last. A rename rewrites the
// pool and the entries' name pointers, and nothing else.

#include "rom/town_map_tables.h"

#include <QByteArray>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace zol {

// A run of bytes of an image.
struct ByteRange {
    qint64 start = 0;
    qint64 size = 0;
    bool operator==(const ByteRange &) const = default;
};

// The pool's bytes in the image; nothing when the table was not found through the game's code,
// when an entry's name cannot be read there (a pointer out of the table's bank, a name without
// its end byte) or when the pool would take in the table.
std::optional<ByteRange> FindNamePool(std::span<const quint8> image, const TownMapTables &tables);

// The pool's bytes and where each entry's name starts in them.
struct NamePool {
    ByteRange range;
    QByteArray bytes;
    // Entry k's name starts at bytes[names[k]].
    std::vector<int> names;
    // The byte that ends each name.
    quint8 end = 0x50;
    bool operator==(const NamePool &) const = default;
};

// The pool at range as the image holds it now; nothing when a name lies outside it.
std::optional<NamePool> ReadNamePool(std::span<const quint8> image, const TownMapTables &tables, ByteRange range);

// Entry k's name, its end byte included.
QByteArray NameBytes(const NamePool &pool, int item);
// The other entries that point at entry k's name.
std::vector<int> SharingEntries(const NamePool &pool, int item);
// The name pointer entry k holds, as the code of the pool's bank reads it.
quint16 NamePointer(const NamePool &pool, int item);

// How many bytes the pool lacks to hold every name.
struct PoolShortfall {
    int missing = 0;
};

// The pool with entry k's name replaced by `name` (its end byte included), and with it every
// entry that shares it. A name that fits in the old one's bytes is written there, the rest of
// them set to the end byte; a longer one repacks the pool: every name again in the same order, the last
// ending where the pool ends so it keeps its size, the bytes left set to the end byte.
std::variant<NamePool, PoolShortfall> RenameInPool(const NamePool &pool, int item, const QByteArray &name);

}  // namespace zol
