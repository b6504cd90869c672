#include "rom/town_map_tables.h"

#include "rom/area_text.h"
#include "rom/code_pattern.h"
#include "rom/layout.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <optional>

// The context of the words telling why the town map's tables were not found.
class TablesText {
    Q_DECLARE_TR_FUNCTIONS(TablesText)
};

namespace zol {

namespace {

// The code that copies a region map until $FF: Johto's pointer at +1, Kanto's at +6.
const CodePattern &MapCode()
{
    static const CodePattern pattern("11 ?? ?? 18 03 11 ?? ?? 21 ?? ?? 1A FE FF C8 1A 22 13 18 F7");
    return pattern;
}
constexpr int MapPointersAt[] = {1, 6};
constexpr const char *MapRegionNames[] = {"Johto", "Kanto"};

// The code that gives the Kanto cursor its limits: the last Kanto area at +8, the first at +10.
// It is the Pokégear's, as is the code that copies the maps, so it is looked for in that bank.
const CodePattern &KantoLimitsCode()
{
    static const CodePattern pattern("FA ?? ?? CB 77 28 05 16 ?? 1E ?? C9");
    return pattern;
}
constexpr int LastKantoAreaAt = 8;
constexpr int FirstKantoAreaAt = 10;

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

QString MapsTable()
{
    return TablesText::tr("Worldmaps");
}

QString LocationsTable()
{
    return TablesText::tr("Table des positions");
}

QString NamesTable()
{
    return TablesText::tr("Noms des zones");
}

QString RegionsTable()
{
    return TablesText::tr("Régions");
}

TablesNotFound Missing(const QString &table)
{
    return {table, TablesText::tr("code du jeu introuvable"), true};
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
    return ReadAgreeing<Found, TablesNotFound>(
        matches,
        TablesNotFound{table, TablesText::tr("le code du jeu apparaît plusieurs fois, avec des offsets différents")},
        read);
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

using MapOffsets = std::array<qint64, std::size(MapPointersAt)>;

Reading<MapOffsets> ReadMaps(std::span<const quint8> image, qint64 match)
{
    MapOffsets maps{};
    for (size_t region = 0; region < maps.size(); ++region) {
        const auto offset = PointerAt(image, match + MapPointersAt[region]);
        if (!offset)
            return TablesNotFound{MapsTable(), TablesText::tr("un pointeur du code sort de sa banque")};
        if (*offset + MapBytes >= BankEnd(*offset) || !HoldsMapAt(image, *offset))
            return TablesNotFound{MapsTable(), TablesText::tr("la Worldmap %1 ($%2) n'est pas faite de 360 octets suivis "
                                                            "de l'octet $FF")
                                                 .arg(QLatin1String(MapRegionNames[region]), HexDigits(*offset))};
        maps[region] = *offset;
    }
    return maps;
}

struct KantoLimits {
    int first;
    int last;
    bool operator==(const KantoLimits &) const = default;
};

Reading<KantoLimits> ReadKantoLimits(std::span<const quint8> image, qint64 match)
{
    return KantoLimits{image[match + FirstKantoAreaAt], image[match + LastKantoAreaAt]};
}

// Where the Kanto limits code matches in the bank of the map code.
std::vector<qint64> FindKantoLimits(std::span<const quint8> image, qint64 mapCode)
{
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
    if (matches.empty()) {
        const auto version = VersionFromByte(ByteAt(image, VersionByteOffset).value_or(0));
        return version ? KnownFirstKantoArea(*version) : areaCount;
    }
    const Reading<KantoLimits> limits = ReadMatches<KantoLimits>(
        matches, RegionsTable(), [&](qint64 match) { return ReadKantoLimits(image, match); });
    if (const auto *failure = std::get_if<TablesNotFound>(&limits))
        return *failure;
    const KantoLimits &kanto = std::get<KantoLimits>(limits);
    if (kanto.first < 1 || kanto.first > kanto.last || kanto.first >= areaCount)
        return TablesNotFound{RegionsTable(), TablesText::tr("les zones de Kanto (%1 à %2) ne sont pas dans la table des %3 zones")
                                                .arg(kanto.first)
                                                .arg(kanto.last)
                                                .arg(areaCount)};
    return kanto.first;
}

Reading<qint64> ReadEntry0(std::span<const quint8> image, qint64 match)
{
    const auto entry0 = PointerAt(image, match + EntryPointerAt);
    if (!entry0)
        return TablesNotFound{LocationsTable(), TablesText::tr("le pointeur du code sort de sa banque")};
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
        return TablesNotFound{NamesTable(), TablesText::tr("le pointeur du code sort de sa banque")};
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

// The names usually follow the table, so the entries run up to the lowest name pointer that
// lies above the table's start, and stop at the first entry whose name cannot be read.
Reading<int> CountEntries(std::span<const quint8> image, qint64 entry0, int nameLength)
{
    qint64 lowestName = BankEnd(entry0);
    int count = 0;
    for (qint64 entry = entry0; entry + LocationEntryBytes <= lowestName; entry += LocationEntryBytes, ++count) {
        const auto name = PointerAt(image, entry + NamePointerInEntry);
        const bool insideTable = name && *name >= entry0 && *name < entry + LocationEntryBytes;
        if (!name || insideTable || !NameEndsWithin(image, *name, nameLength))
            break;
        if (*name > entry0)
            lowestName = std::min(lowestName, *name);
    }
    if (count == 0)
        return TablesNotFound{NamesTable(), TablesText::tr("le nom de la zone 0 n'est pas lisible")};
    return count;
}

}  // namespace

QString TablesNotFound::message() const
{
    return TablesText::tr("%1 : %2.").arg(table, reason);
}

bool HoldsMapAt(std::span<const quint8> image, qint64 offset)
{
    if (offset < 0 || offset + MapBytes >= qint64(image.size()))
        return false;
    const auto map = image.subspan(offset, MapBytes);
    return std::find(map.begin(), map.end(), MapEndByte) == map.end() && image[offset + MapBytes] == MapEndByte;
}

std::vector<RegionTable> TwoRegions(qint64 johtoMap, qint64 kantoMap, FoundBy how, int firstKantoArea, int areaCount)
{
    firstKantoArea = std::min(firstKantoArea, areaCount);
    return {{QLatin1String(MapRegionNames[Johto]), {johtoMap, how}, 0, firstKantoArea - 1},
            {QLatin1String(MapRegionNames[Kanto]), {kantoMap, how}, firstKantoArea, areaCount - 1}};
}

std::variant<TownMapTables, TablesNotFound> FindTownMapTables(std::span<const quint8> image)
{
    const CodePattern *const patterns[] = {&MapCode(), &LocationCode(), &NameCode()};
    const std::vector<std::vector<qint64>> matches = FindEach(patterns, image);
    const Reading<MapOffsets> maps =
        ReadMatches<MapOffsets>(matches[0], MapsTable(), [&](qint64 match) { return ReadMaps(image, match); });
    if (const auto *failure = std::get_if<TablesNotFound>(&maps))
        return *failure;
    const Reading<qint64> entry0 =
        ReadMatches<qint64>(matches[1], LocationsTable(), [&](qint64 match) { return ReadEntry0(image, match); });
    if (const auto *failure = std::get_if<TablesNotFound>(&entry0))
        return *failure;
    const Reading<NamesCode> names =
        ReadMatches<NamesCode>(matches[2], NamesTable(), [&](qint64 match) { return ReadNamesCode(image, match); });
    if (const auto *failure = std::get_if<TablesNotFound>(&names))
        return *failure;
    const qint64 table = std::get<qint64>(entry0);
    const NamesCode &namesCode = std::get<NamesCode>(names);
    if (namesCode.firstNamePointer != table + NamePointerInEntry)
        return TablesNotFound{NamesTable(), TablesText::tr("son code ne désigne pas la table des positions")};
    const Reading<int> count = CountEntries(image, table, namesCode.nameLength);
    if (const auto *failure = std::get_if<TablesNotFound>(&count))
        return *failure;
    const int areaCount = std::get<int>(count);
    const Reading<int> firstKanto = FirstKantoArea(image, FindKantoLimits(image, matches[0].front()), areaCount);
    if (const auto *failure = std::get_if<TablesNotFound>(&firstKanto))
        return *failure;
    const MapOffsets &offsets = std::get<MapOffsets>(maps);
    return TownMapTables{TwoRegions(offsets[Johto], offsets[Kanto], FoundBy::GameCode, std::get<int>(firstKanto), areaCount),
                         CellFormat::Tile,
                         {table, FoundBy::GameCode},
                         areaCount,
                         namesCode.nameLength};
}

}  // namespace zol
