/*
 * Finds the span of an image that the area names occupy, copies it out and renames within the
 * copy. FindNamePool measures the span by following the entries' pointers; ReadNamePool turns each
 * pointer into an index into the copied bytes, and the later functions work on that NamePool
 * alone. RenameInPool leaves its argument as it was and returns a changed pool, from which
 * NamePointer gives the pointers to store. Nothing here writes to the image.
 */
#include "rom/name_pool.h"

#include "rom/area_text.h"
#include "rom/code_pattern.h"
#include "rom/layout.h"

#include <algorithm>
#include <map>

namespace zol {

namespace {

// Where the name at offset ends, just after its end byte, if that lies in the name's bank.
std::optional<qint64> NameEndAt(std::span<const quint8> image, qint64 offset, quint8 endByte)
{
    // The search stops at the bank's end or the image's, whichever comes first. The offset must
    // already lie inside the image; FindNamePool checks that before calling.
    const qint64 bankEnd = std::min<qint64>((BankOf(offset) + 1) * BankSize, qint64(image.size()));
    const auto end = std::find(image.begin() + offset, image.begin() + bankEnd, endByte);
    if (end == image.begin() + bankEnd)
        return std::nullopt;
    return qint64(end - image.begin()) + 1;
}

qint64 EntryOffset(const TownMapTables &tables, int item)
{
    // An item equal to the area count is allowed: it gives the offset just past the table.
    return tables.locationTable.offset + qint64(item) * LocationEntryBytes;
}

// Where the name at pool.bytes[start] ends, just after its end byte; nothing without one.
std::optional<int> EndInPool(const NamePool &pool, int start)
{
    const qsizetype end = pool.bytes.indexOf(char(pool.end), start);
    return end < 0 ? std::nullopt : std::optional<int>(int(end) + 1);
}

}  // namespace

std::optional<ByteRange> FindNamePool(std::span<const quint8> image, const TownMapTables &tables)
{
    // Only the game's code shows where the names lie; at the French games' offsets they are a guess.
    if (tables.areaCount <= 0 || tables.locationTable.how != FoundBy::GameCode)
        return std::nullopt;
    // The range starts inside out, so the first name read sets both ends.
    qint64 start = qint64(image.size()), end = 0;
    for (int item = 0; item < tables.areaCount; ++item) {
        const auto name = PointerAt(image, EntryOffset(tables, item) + NamePointerInEntry);
        if (!name || *name >= qint64(image.size()))
            return std::nullopt;
        const auto nameEnd = NameEndAt(image, *name, NameEndOf(tables.nameCharset));
        if (!nameEnd)
            return std::nullopt;
        start = std::min(start, *name);
        end = std::max(end, *nameEnd);
    }
    const qint64 tableStart = EntryOffset(tables, 0), tableEnd = EntryOffset(tables, tables.areaCount);
    // Both ranges leave out their end, so a pool that begins exactly at tableEnd does not count as
    // overlapping the table.
    if (start < tableEnd && tableStart < end)
        return std::nullopt;
    return ByteRange{start, end - start};
}

std::optional<NamePool> ReadNamePool(std::span<const quint8> image, const TownMapTables &tables, ByteRange range)
{
    if (range.start < 0 || range.size <= 0 || range.start + range.size > qint64(image.size()))
        return std::nullopt;
    // QByteArray copies the bytes, so the pool outlives the image it was read from.
    NamePool pool{range, QByteArray(reinterpret_cast<const char *>(image.data() + range.start), range.size), {},
                  NameEndOf(tables.nameCharset)};
    for (int item = 0; item < tables.areaCount; ++item) {
        const auto name = PointerAt(image, EntryOffset(tables, item) + NamePointerInEntry);
        // Each name must have its end byte within the range, because NameBytes later dereferences
        // EndInPool's result without a check.
        if (!name || *name < range.start || *name >= range.start + range.size ||
            !EndInPool(pool, int(*name - range.start)))
            return std::nullopt;
        pool.names.push_back(int(*name - range.start));
    }
    return pool;
}

QByteArray NameBytes(const NamePool &pool, int item)
{
    const int start = pool.names[size_t(item)];
    return pool.bytes.mid(start, *EndInPool(pool, start) - start);
}

std::vector<int> SharingEntries(const NamePool &pool, int item)
{
    std::vector<int> sharing;
    for (int other = 0; other < int(pool.names.size()); ++other)
        if (other != item && pool.names[size_t(other)] == pool.names[size_t(item)])
            sharing.push_back(other);
    return sharing;
}

quint16 NamePointer(const NamePool &pool, int item)
{
    // The remainder is the name's place within its bank, and the window's start turns that into an
    // address.
    return quint16((pool.range.start + pool.names[size_t(item)]) % BankSize + BankWindowStart);
}

std::variant<NamePool, PoolShortfall> RenameInPool(const NamePool &pool, int item, const QByteArray &name)
{
    const int renamed = pool.names[size_t(item)];
    const int oldSize = int(NameBytes(pool, item).size());
    // Another name that starts inside the old one would change with it in place.
    const bool overlapped = std::any_of(pool.names.begin(), pool.names.end(),
                                        [&](int start) { return start > renamed && start < renamed + oldSize; });
    // With an old size of 9 and a new one of 6, three end bytes fill the gap. No start moves, so
    // the copied index list stays valid.
    if (name.size() <= oldSize && !overlapped) {
        NamePool result = pool;
        result.bytes.replace(renamed, oldSize, name + QByteArray(oldSize - name.size(), char(pool.end)));
        return result;
    }
    // Each string once, in pool order, so entries that shared one still do.
    std::map<int, QByteArray> strings;
    for (int other = 0; other < int(pool.names.size()); ++other) {
        const int start = pool.names[size_t(other)];
        strings[start] = start == renamed ? name : NameBytes(pool, other);
    }
    // Names that overlapped were cut out whole above and each count in full, so even a shorter
    // name can leave the pool lacking room.
    qint64 total = 0;
    for (const auto &[start, bytes] : strings)
        total += bytes.size();
    if (total > pool.range.size)
        return PoolShortfall{int(total - pool.range.size)};
    NamePool result{pool.range, QByteArray(pool.range.size, char(pool.end)), {}, pool.end};
    std::map<int, int> moved;
    int at = 0;
    for (const auto &[start, bytes] : strings) {
        // For a pool of 20 bytes and strings of 5, 6 and 7, the starts are 0, 5 and 20 - 7 = 13,
        // and bytes 11 and 12 keep the end byte. The total checked above ensures that the last
        // string cannot run into the one before it. A lone string stays at the pool's start.
        const bool last = start == strings.rbegin()->first && strings.size() > 1;
        const int placed = last ? int(pool.range.size - bytes.size()) : at;
        result.bytes.replace(placed, bytes.size(), bytes);
        moved[start] = placed;
        at += int(bytes.size());
    }
    for (const int start : pool.names)
        result.names.push_back(moved[start]);
    return result;
}

}  // namespace zol
