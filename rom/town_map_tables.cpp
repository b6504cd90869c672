/*
 * Finds the town map's tables by searching a ROM image for the game's own instructions and reading
 * the pointers and limits encoded in them. FindTownMapTables takes the matches of three patterns,
 * reads the region maps first, then the location table with its names, and last the area at which
 * Kanto begins, since that split is checked against the number of areas counted. Each step gives
 * either a value or a TablesNotFound, and the first failure is returned at once. An image without
 * the map code is tried as the Polished hack, which gets its maps elsewhere but shares the reading
 * of locations and names.
 */
#include "rom/town_map_tables.h"

#include "rom/area_text.h"
#include "rom/code_pattern.h"
#include "rom/layout.h"
#include "rom/polished_maps.h"
#include "rom/table_reading.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zol {

namespace {

// The code that copies a region map until $FF: Johto's pointer at +1, Kanto's at +6.
const CodePattern &MapCode()
{
    static const CodePattern pattern("11 ?? ?? 18 03 11 ?? ?? 21 ?? ?? 1A FE FF C8 1A 22 13 18 F7");
    return pattern;
}
// Offsets of the pointers' low bytes from the start of a match, in the same order as
// MapRegionNames, since ReadMaps walks both with one index.
constexpr int MapPointersAt[] = {1, 6};
constexpr const char *MapRegionNames[] = {"Johto", "Kanto"};

// The code that gives the Kanto cursor its limits: the last Kanto area at +8, the first at +10.
// It is the Pokégear's, as is the code that copies the maps, so it is looked for in that bank.
const CodePattern &KantoLimitsCode()
{
    // The two limits are the operands of 16 and 1E, at bytes 8 and 10, so the last area comes
    // before the first.
    static const CodePattern pattern("FA ?? ?? CB 77 28 05 16 ?? 1E ?? C9");
    return pattern;
}
constexpr int LastKantoAreaAt = 8;
constexpr int FirstKantoAreaAt = 10;

// The code that reads an area's coordinates: entry 0's pointer at +7.
const CodePattern &LocationCode()
{
    // The area number is doubled twice (29 29) before the table pointer is added, which is why
    // entries are four bytes apart: area 5 is read at table + 20.
    static const CodePattern pattern("E5 6B 26 00 29 29 11 ?? ?? 19 2A 5F 56 E1 C9");
    return pattern;
}
constexpr int EntryPointerAt = 7;

// The code that copies an area's name: a pointer to entry 0's name pointer at +9, and the
// most bytes it copies at +19.
const CodePattern &NameCode()
{
    // Indexes by four as LocationCode does, but from a pointer into the entry, then follows the
    // name pointer found there. The last byte of the pattern is the operand of 0E, the copy
    // length.
    static const CodePattern pattern("E5 D5 C5 6B 26 00 29 29 11 ?? ?? 19 2A 66 6F 11 ?? ?? 0E ??");
    return pattern;
}
constexpr int NamePointerAt = 9;
constexpr int NameLengthAt = 19;

using MapOffsets = std::array<qint64, std::size(MapPointersAt)>;

// Reads both map pointers of one match and accepts them only if each leads to a well-formed map. A
// match at 0x1000 has its pointers at 0x1001 and 0x1006.
Reading<MapOffsets> ReadMaps(std::span<const quint8> image, qint64 match)
{
    MapOffsets maps{};
    for (size_t region = 0; region < maps.size(); ++region) {
        const auto offset = PointerAt(image, match + MapPointersAt[region]);
        if (!offset)
            return TablesNotFound{TownMapTable::Maps, TablesProblem::APointerOutOfBank};
        if (auto failure = MapFailure(image, *offset, QLatin1String(MapRegionNames[region])))
            return *failure;
        maps[region] = *offset;
    }
    return maps;
}

// Equality covers both limits, so two matches agree only if their first and last areas are both
// the same.
struct KantoLimits {
    int first;
    int last;
    bool operator==(const KantoLimits &) const = default;
};

// Indexes the image directly: a match spans all 12 bytes of the pattern, so offsets 8 and 10 lie
// within it.
Reading<KantoLimits> ReadKantoLimits(std::span<const quint8> image, qint64 match)
{
    return KantoLimits{image[match + FirstKantoAreaAt], image[match + LastKantoAreaAt]};
}

// Where the Kanto limits code matches in the bank of the map code.
std::vector<qint64> FindKantoLimits(std::span<const quint8> image, qint64 mapCode)
{
    // The search covers one bank, cut short where the image ends. Its results count from the start
    // of that bank, so the bank's offset is added back to make them image offsets like all others
    // here.
    const qint64 bank = qint64(BankOf(mapCode)) * BankSize;
    std::vector<qint64> matches =
        KantoLimitsCode().findIn(image.subspan(size_t(bank), size_t(std::min<qint64>(BankSize, qint64(image.size()) - bank))));
    for (qint64 &match : matches)
        match += bank;
    return matches;
}

// The first Kanto area as the game's code gives it, else as the French games hold it.
Reading<int> FirstKantoArea(std::span<const quint8> image, const std::vector<qint64> &matches, int areaCount)
{
    // Without the limits code the version byte decides. An unknown version yields areaCount, which
    // TwoRegions turns into a Johto holding every area and an empty Kanto.
    if (matches.empty()) {
        const auto version = VersionFromByte(ByteAt(image, VersionByteOffset).value_or(0));
        return version ? KnownFirstKantoArea(*version) : areaCount;
    }
    const Reading<KantoLimits> limits = ReadMatches<KantoLimits>(
        matches, TownMapTable::Regions, [&](qint64 match) { return ReadKantoLimits(image, match); });
    if (const auto *failure = std::get_if<TablesNotFound>(&limits))
        return *failure;
    const KantoLimits &kanto = std::get<KantoLimits>(limits);
    // Kanto must start after at least one Johto area and inside the table. With 96 areas, a first
    // area of 0 or 96 is refused, while 1 to 95 pass if not above the last. The last area serves
    // only this order check and the failure's numbers.
    if (kanto.first < 1 || kanto.first > kanto.last || kanto.first >= areaCount)
        return TablesNotFound{TownMapTable::Regions, TablesProblem::KantoOutsideAreas, {kanto.first, kanto.last, areaCount}};
    return kanto.first;
}

Reading<qint64> ReadEntry0(std::span<const quint8> image, qint64 match)
{
    const auto entry0 = PointerAt(image, match + EntryPointerAt);
    if (!entry0)
        return TablesNotFound{TownMapTable::Locations, TablesProblem::PointerOutOfBank};
    return *entry0;
}

// firstNamePointer is the offset of the name pointer field in entry 0, not of the name it points
// to. ReadLocations compares it with the location table.
struct NamesCode {
    qint64 firstNamePointer;
    int nameLength;
    bool operator==(const NamesCode &) const = default;
};

Reading<NamesCode> ReadNamesCode(std::span<const quint8> image, qint64 match)
{
    const auto pointer = PointerAt(image, match + NamePointerAt);
    if (!pointer)
        return TablesNotFound{TownMapTable::Names, TablesProblem::PointerOutOfBank};
    return NamesCode{*pointer, image[match + NameLengthAt]};
}

// Whether an end byte ends the name at offset within `length` bytes, all in the name's bank.
bool NameEndsWithin(std::span<const quint8> image, qint64 offset, int length, NameCharset charset)
{
    // Checked before any iterator is formed, as one beyond the image's end would be invalid.
    if (offset >= qint64(image.size()))
        return false;
    // The search stops at the nearest of three bounds, none of them included. With length 10 and
    // offset 100, an end byte at 109 counts and one at 110 does not, so the length includes the
    // end byte.
    const qint64 end = std::min({offset + length, BankEnd(offset), qint64(image.size())});
    return std::find(image.begin() + offset, image.begin() + end, NameEndOf(charset)) != image.begin() + end;
}

// The names usually follow the table, so the entries run up to the lowest name pointer that
// lies above the table's start, and stop at the first entry whose name cannot be read.
Reading<int> CountEntries(std::span<const quint8> image, qint64 entry0, int nameLength, NameCharset charset)
{
    // The upper bound for entries starts at the end of the bank and only comes down as names are
    // met. For a table at 0x1000 whose lowest name lies at 0x1010, four entries fit; a fifth would
    // end at 0x1014 and is not read.
    qint64 lowestName = BankEnd(entry0);
    int count = 0;
    for (qint64 entry = entry0; entry + LocationEntryBytes <= lowestName; entry += LocationEntryBytes, ++count) {
        const auto name = PointerAt(image, entry + NamePointerInEntry);
        // A name inside the entries read so far means that these bytes are no entry. Refusing it
        // also keeps lowestName from dropping below the end of the current entry.
        const bool insideTable = name && *name >= entry0 && *name < entry + LocationEntryBytes;
        if (!name || insideTable || !NameEndsWithin(image, *name, nameLength, charset))
            break;
        // Names stored below the table say nothing about where it ends, so they leave the bound
        // alone.
        if (*name > entry0)
            lowestName = std::min(lowestName, *name);
    }
    // Zero entries also result when the bank has no room for a whole one after the table's start.
    if (count == 0)
        return TablesNotFound{TownMapTable::Names, TablesProblem::FirstNameUnreadable};
    return count;
}

// FindTownMapTables unpacks this by position, so the order of the members matters: swapping the
// two ints would still compile.
struct Locations {
    qint64 table;
    int nameLength;
    int areaCount;
};

// The location table and its names as the code that reads them gives them. The hack's names
// are copied by its own routine, and its table has a known number of entries.
Reading<Locations> ReadLocations(std::span<const quint8> image, const std::vector<qint64> &locationCode,
                                 const std::vector<qint64> &nameCode, NameCharset charset)
{
    const Reading<qint64> entry0 =
        ReadMatches<qint64>(locationCode, TownMapTable::Locations, [&](qint64 match) { return ReadEntry0(image, match); });
    if (const auto *failure = std::get_if<TablesNotFound>(&entry0))
        return *failure;
    const Reading<NamesCode> names =
        ReadMatches<NamesCode>(nameCode, TownMapTable::Names, [&](qint64 match) { return ReadNamesCode(image, match); });
    if (const auto *failure = std::get_if<TablesNotFound>(&names))
        return *failure;
    const bool polished = charset == NameCharset::Polished;
    // Every match must pass, not just the one whose values are used.
    if (polished && !std::all_of(nameCode.begin(), nameCode.end(),
                                 [&](qint64 match) { return IsPolishedNameCode(image, match); }))
        return TablesNotFound{TownMapTable::Names, TablesProblem::NameCopyRewritten};
    const qint64 table = std::get<qint64>(entry0);
    const NamesCode &namesCode = std::get<NamesCode>(names);
    // Two separate pieces of code must lead to the same table: the pointer in the name code has to
    // be the name field of the entry 0 that the location code gave.
    if (namesCode.firstNamePointer != table + NamePointerInEntry)
        return TablesNotFound{TownMapTable::Names, TablesProblem::NamesElsewhere};
    const Reading<int> count = CountEntries(image, table, namesCode.nameLength, charset);
    if (const auto *failure = std::get_if<TablesNotFound>(&count))
        return *failure;
    if (!polished)
        return Locations{table, namesCode.nameLength, std::get<int>(count)};
    // The count is only a lower bound for the hack: too few readable names are refused, and any
    // entries counted beyond PolishedAreaCount are left out of the result.
    if (std::get<int>(count) < PolishedAreaCount)
        return TablesNotFound{TownMapTable::Names, TablesProblem::FewNamesReadable, {std::get<int>(count), PolishedAreaCount}};
    return Locations{table, namesCode.nameLength, PolishedAreaCount};
}

// Expects matches in the order FindTownMapTables builds them, with locations at 1 and names at 2.
// The map code's matches at 0 are not used, because the maps come from PolishedMaps.
std::variant<TownMapTables, TablesNotFound> PolishedTables(std::span<const quint8> image, const PolishedMaps &maps,
                                                           const std::vector<std::vector<qint64>> &matches)
{
    const Reading<Locations> locations = ReadLocations(image, matches[1], matches[2], NameCharset::Polished);
    if (const auto *failure = std::get_if<TablesNotFound>(&locations))
        return *failure;
    const Locations &found = std::get<Locations>(locations);
    return TownMapTables{PolishedRegions(maps, found.areaCount), CellFormat::TileAndFlips,
                         {found.table, FoundBy::GameCode},   found.areaCount,
                         found.nameLength,                   NameCharset::Polished};
}

}  // namespace

std::optional<TablesNotFound> MapFailure(std::span<const quint8> image, qint64 offset, const QString &region)
{
    // The end byte after the map must lie in the same bank too, hence >=. With 360 map bytes and a
    // bank ending at 0x8000, the last offset accepted is 0x7E97.
    if (offset + MapBytes >= BankEnd(offset) || !HoldsMapAt(image, offset))
        return TablesNotFound{TownMapTable::Maps, TablesProblem::MapNotMap, {offset}, region};
    return std::nullopt;
}

bool HoldsMapAt(std::span<const quint8> image, qint64 offset)
{
    // Makes sure that both the map and the byte after it can be read before the span is cut.
    if (offset < 0 || offset + MapBytes >= qint64(image.size()))
        return false;
    const auto map = image.subspan(offset, MapBytes);
    // An end byte within the map would stop the game's copy early, and a missing one after it
    // would let the copy run on.
    return std::find(map.begin(), map.end(), MapEndByte) == map.end() && image[offset + MapBytes] == MapEndByte;
}

std::vector<RegionTable> TwoRegions(qint64 johtoMap, qint64 kantoMap, FoundBy how, int firstKantoArea, int areaCount)
{
    // Keeps both ranges inside the table. A first Kanto area of 47 with 40 areas becomes 40,
    // giving Johto 0 to 39 and Kanto 40 to 39, which is the empty form RegionTable describes.
    firstKantoArea = std::min(firstKantoArea, areaCount);
    return {{QLatin1String(MapRegionNames[Johto]), {johtoMap, how}, 0, firstKantoArea - 1},
            {QLatin1String(MapRegionNames[Kanto]), {kantoMap, how}, firstKantoArea, areaCount - 1}};
}

std::span<const CodePattern *const> TablesCode()
{
    // The patterns are function statics, so the pointers stay valid for the rest of the program.
    // The Kanto limits code is absent because it is searched for separately, in the map code's
    // bank only.
    static const CodePattern *const patterns[] = {&MapCode(), &LocationCode(), &NameCode()};
    return patterns;
}

std::variant<TownMapTables, TablesNotFound> FindTownMapTables(std::span<const quint8> image)
{
    return FindTownMapTables(image, CodeMatches(TablesCode(), image));
}

// For callers that have already searched the image: code must hold the matches of every pattern in
// TablesCode.
std::variant<TownMapTables, TablesNotFound> FindTownMapTables(std::span<const quint8> image, const CodeMatches &code)
{
    const std::vector<std::vector<qint64>> matches = {code.of(MapCode()), code.of(LocationCode()), code.of(NameCode())};
    // The hack is considered only when the map code has no match. If it is not recognised either,
    // the empty list goes on to ReadMatches below.
    if (matches[0].empty()) {
        if (const auto polished = FindPolishedMaps(image)) {
            if (const auto *failure = std::get_if<TablesNotFound>(&*polished))
                return *failure;
            return PolishedTables(image, std::get<PolishedMaps>(*polished), matches);
        }
    }
    const Reading<MapOffsets> maps =
        ReadMatches<MapOffsets>(matches[0], TownMapTable::Maps, [&](qint64 match) { return ReadMaps(image, match); });
    if (const auto *failure = std::get_if<TablesNotFound>(&maps))
        return *failure;
    const Reading<Locations> locations = ReadLocations(image, matches[1], matches[2], NameCharset::Game);
    if (const auto *failure = std::get_if<TablesNotFound>(&locations))
        return *failure;
    const auto &[table, nameLength, areaCount] = std::get<Locations>(locations);
    // front() needs at least one match, so this must stay after the check on maps. The areas must
    // be counted by now as well, to bound the first Kanto area.
    const Reading<int> firstKanto = FirstKantoArea(image, FindKantoLimits(image, matches[0].front()), areaCount);
    if (const auto *failure = std::get_if<TablesNotFound>(&firstKanto))
        return *failure;
    const MapOffsets &offsets = std::get<MapOffsets>(maps);
    return TownMapTables{TwoRegions(offsets[Johto], offsets[Kanto], FoundBy::GameCode, std::get<int>(firstKanto), areaCount),
                         CellFormat::Tile,
                         {table, FoundBy::GameCode},
                         areaCount,
                         nameLength};
}

}  // namespace zol
