#include "rom/town_map_tables.h"

#include "rom/area_text.h"
#include "rom/code_pattern.h"
#include "rom/layout.h"

#include <algorithm>
#include <optional>

namespace zol {

namespace {

// The code that copies a region map until $FF: Johto's pointer at +1, Kanto's at +6.
const CodePattern &MapCode()
{
    static const CodePattern pattern("11 ?? ?? 18 03 11 ?? ?? 21 ?? ?? 1A FE FF C8 1A 22 13 18 F7");
    return pattern;
}
constexpr int JohtoPointerAt = 1;
constexpr int KantoPointerAt = 6;

// The code that reads an area's coordinates: entry 0's pointer at +7.
const CodePattern &LocationCode()
{
    static const CodePattern pattern("E5 6B 26 00 29 29 11 ?? ?? 19 2A 5F 56 E1 C9");
    return pattern;
}
constexpr int EntryPointerAt = 7;

// The code that copies an area's name: a pointer to entry 0's name pointer at +9, and the
// most bytes it copies at +19.
const CodePattern &NameCode()
{
    static const CodePattern pattern("E5 D5 C5 6B 26 00 29 29 11 ?? ?? 19 2A 66 6F 11 ?? ?? 0E ??");
    return pattern;
}
constexpr int NamePointerAt = 9;
constexpr int NameLengthAt = 19;
constexpr int NamePointerInEntry = 2;

const QString MapsTable = QStringLiteral("Worldmaps");
const QString LocationsTable = QStringLiteral("Table des positions");
const QString NamesTable = QStringLiteral("Noms des zones");

TablesNotFound Missing(const QString &table)
{
    return {table, QStringLiteral("code du jeu introuvable"), true};
}

// What one match of a pattern gives: offsets read from it, or why not.
template <typename Found>
using Reading = std::variant<Found, TablesNotFound>;

// Reads every match of a pattern; they must all give the same offsets.
template <typename Found, typename Read>
Reading<Found> ReadMatches(const std::vector<qint64> &matches, const QString &table, Read read)
{
    if (matches.empty())
        return Missing(table);
    std::optional<Found> agreed;
    for (const qint64 match : matches) {
        Reading<Found> found = read(match);
        if (std::holds_alternative<TablesNotFound>(found))
            return found;
        if (agreed && !(*agreed == std::get<Found>(found)))
            return TablesNotFound{table, QStringLiteral("le code du jeu apparaît plusieurs fois, avec des offsets différents")};
        agreed = std::get<Found>(found);
    }
    return *agreed;
}

// An offset as the program shows it after "$": at least 5 upper-case digits.
QString HexDigits(qint64 offset)
{
    return QStringLiteral("%1").arg(offset, 5, 16, QLatin1Char('0')).toUpper();
}

qint64 BankEnd(qint64 offset)
{
    return (BankOf(offset) + 1) * BankSize;
}

struct MapPair {
    qint64 johto;
    qint64 kanto;
    bool operator==(const MapPair &) const = default;
};

Reading<MapPair> ReadMaps(std::span<const quint8> image, qint64 match)
{
    const auto johto = PointerAt(image, match + JohtoPointerAt);
    const auto kanto = PointerAt(image, match + KantoPointerAt);
    if (!johto || !kanto)
        return TablesNotFound{MapsTable, QStringLiteral("un pointeur du code sort de sa banque")};
    for (const Region region : {Johto, Kanto}) {
        const qint64 offset = region == Kanto ? *kanto : *johto;
        if (offset + MapBytes >= BankEnd(offset) || !HoldsMapAt(image, offset))
            return TablesNotFound{MapsTable, QStringLiteral("la Worldmap %1 ($%2) n'est pas faite de 360 octets suivis "
                                                            "de l'octet $FF")
                                                 .arg(RegionName(region), HexDigits(offset))};
    }
    return MapPair{*johto, *kanto};
}

Reading<qint64> ReadEntry0(std::span<const quint8> image, qint64 match)
{
    const auto entry0 = PointerAt(image, match + EntryPointerAt);
    if (!entry0)
        return TablesNotFound{LocationsTable, QStringLiteral("le pointeur du code sort de sa banque")};
    return *entry0;
}

struct NamesCode {
    qint64 firstNamePointer;
    int nameLength;
    bool operator==(const NamesCode &) const = default;
};

Reading<NamesCode> ReadNamesCode(std::span<const quint8> image, qint64 match)
{
    const auto pointer = PointerAt(image, match + NamePointerAt);
    if (!pointer)
        return TablesNotFound{NamesTable, QStringLiteral("le pointeur du code sort de sa banque")};
    return NamesCode{*pointer, image[match + NameLengthAt]};
}

// Whether a $50 ends the name at offset within `length` bytes, all in the name's bank.
bool NameEndsWithin(std::span<const quint8> image, qint64 offset, int length)
{
    if (offset >= qint64(image.size()))
        return false;
    const qint64 end = std::min({offset + length, BankEnd(offset), qint64(image.size())});
    return std::find(image.begin() + offset, image.begin() + end, NameEnd) != image.begin() + end;
}

// The names lie after the table, so the entries run up to the lowest name pointer met.
Reading<int> CountEntries(std::span<const quint8> image, qint64 entry0, int nameLength)
{
    qint64 lowestName = BankEnd(entry0);
    int count = 0;
    for (qint64 entry = entry0; entry < lowestName; entry += LocationEntryBytes, ++count) {
        const auto name = entry + LocationEntryBytes <= lowestName ? PointerAt(image, entry + NamePointerInEntry)
                                                                   : std::nullopt;
        if (!name || !NameEndsWithin(image, *name, nameLength))
            return TablesNotFound{NamesTable, QStringLiteral("le nom de la zone %1 n'est pas lisible").arg(count)};
        lowestName = std::min(lowestName, *name);
    }
    return count;
}

}  // namespace

QString TablesNotFound::message() const
{
    return QStringLiteral("%1 : %2.").arg(table, reason);
}

bool HoldsMapAt(std::span<const quint8> image, qint64 offset)
{
    if (offset < 0 || offset + MapBytes >= qint64(image.size()))
        return false;
    const auto map = image.subspan(offset, MapBytes);
    return std::find(map.begin(), map.end(), MapEndByte) == map.end() && image[offset + MapBytes] == MapEndByte;
}

std::variant<TownMapTables, TablesNotFound> FindTownMapTables(std::span<const quint8> image)
{
    const CodePattern *const patterns[] = {&MapCode(), &LocationCode(), &NameCode()};
    const std::vector<std::vector<qint64>> matches = FindEach(patterns, image);
    const Reading<MapPair> maps =
        ReadMatches<MapPair>(matches[0], MapsTable, [&](qint64 match) { return ReadMaps(image, match); });
    if (const auto *failure = std::get_if<TablesNotFound>(&maps))
        return *failure;
    const Reading<qint64> entry0 =
        ReadMatches<qint64>(matches[1], LocationsTable, [&](qint64 match) { return ReadEntry0(image, match); });
    if (const auto *failure = std::get_if<TablesNotFound>(&entry0))
        return *failure;
    const Reading<NamesCode> names =
        ReadMatches<NamesCode>(matches[2], NamesTable, [&](qint64 match) { return ReadNamesCode(image, match); });
    if (const auto *failure = std::get_if<TablesNotFound>(&names))
        return *failure;
    const qint64 table = std::get<qint64>(entry0);
    const NamesCode &namesCode = std::get<NamesCode>(names);
    if (namesCode.firstNamePointer != table + NamePointerInEntry)
        return TablesNotFound{NamesTable, QStringLiteral("son code ne désigne pas la table des positions")};
    const Reading<int> count = CountEntries(image, table, namesCode.nameLength);
    if (const auto *failure = std::get_if<TablesNotFound>(&count))
        return *failure;
    const MapPair &pair = std::get<MapPair>(maps);
    return TownMapTables{{pair.johto, FoundBy::GameCode},
                         {pair.kanto, FoundBy::GameCode},
                         {table, FoundBy::GameCode},
                         std::get<int>(count),
                         namesCode.nameLength};
}

}  // namespace zol
