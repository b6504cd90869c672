#include "rom/polished_maps.h"

#include "rom/code_pattern.h"
#include "rom/table_reading.h"

namespace zol {

namespace {

constexpr const char *RegionNames[PolishedRegionCount] = {"Johto", "Kanto", "Îles Orange"};

// The Kanto routine falls through into the copy loop, which keeps the tile bits of each cell.
const CodePattern &KantoFillCode()
{
    static const CodePattern pattern("11 ?? ?? 21 ?? ?? 1A FE FF C8 1A E6 3F 22 13 18 F5");
    return pattern;
}
// The Johto routine jumps to the copy loop; it lies this far before the Kanto one.
const CodePattern &JohtoFillCode()
{
    static const CodePattern pattern("11 ?? ?? 18 30");
    return pattern;
}
constexpr qint64 JohtoFillBeforeKanto = 0x32;
// The Orange routine calls the copy loop, which starts this far into the Kanto routine.
constexpr qint64 CopyLoopInKantoFill = 3;

// The routine that copies each cell's flips into the tile attributes: Johto's, Kanto's and
// the Orange map's pointers at +1, +6 and +11.
const CodePattern &FlipCode()
{
    static const CodePattern pattern("11 ?? ?? 18 08 11 ?? ?? 18 03 11 ?? ?? 21 ?? ?? 01 68 01 1A E6 C0 CB 3F B6 22 13 0B "
                                     "78 B1 20 F3 C9");
    return pattern;
}
constexpr int FlipMapPointersAt[PolishedRegionCount] = {1, 6, 11};

// The map screen's choice of region by the area: the first Orange area at +7, the first
// Kanto one at +12.
const CodePattern &RegionChoiceCode()
{
    static const CodePattern pattern("CD ?? ?? FA ?? ?? FE ?? D2 ?? ?? FE ?? D2 ?? ?? C3 ?? ??");
    return pattern;
}
constexpr int FirstOrangeAreaAt = 7;
constexpr int FirstKantoAreaAt = 12;

const CodePattern &NameCode()
{
    static const CodePattern pattern("E5 D5 C5 6B 26 00 29 29 11 ?? ?? 19 2A 66 6F 11 ?? ?? 0E 17 2A 12 13 0D 20 FA C3 ?? ??");
    return pattern;
}

using MapOffsets = std::array<qint64, PolishedRegionCount>;

TablesNotFound Rewritten(TablesProblem problem)
{
    return {TownMapTable::Maps, problem};
}

Reading<qint64> PointerRead(std::span<const quint8> image, qint64 at)
{
    if (const auto offset = PointerAt(image, at))
        return *offset;
    return Rewritten(TablesProblem::APointerOutOfBank);
}

// The Orange routine: it loads its map and calls the copy loop of the Kanto routine at kanto.
Reading<qint64> ReadOrangeFill(std::span<const quint8> image, qint64 kanto)
{
    const int loop = int((kanto + CopyLoopInKantoFill) % BankSize) + BankWindowStart;
    const CodePattern orange(QStringLiteral("11 ?? ?? CD %1 %2")
                                 .arg(loop & 0xFF, 2, 16, QLatin1Char('0'))
                                 .arg(loop >> 8, 2, 16, QLatin1Char('0'))
                                 .toStdString());
    const qint64 bank = qint64(BankOf(kanto)) * BankSize;
    const auto inBank = image.subspan(size_t(bank), size_t(std::min<qint64>(BankSize, qint64(image.size()) - bank)));
    std::vector<qint64> matches = orange.findIn(inBank);
    for (qint64 &match : matches)
        match += bank;
    if (matches.empty())
        return Rewritten(TablesProblem::OrangeFillMissing);
    return ReadMatches<qint64>(matches, TownMapTable::Maps, [&](qint64 match) { return PointerRead(image, match + 1); });
}

// The three maps as the fill routines load them, the Kanto routine at kanto.
Reading<MapOffsets> ReadFills(std::span<const quint8> image, qint64 kanto)
{
    const qint64 johto = kanto - JohtoFillBeforeKanto;
    if (johto < 0 || !JohtoFillCode().matchesAt(image, johto))
        return Rewritten(TablesProblem::JohtoFillMissing);
    MapOffsets maps{};
    const Reading<qint64> read[PolishedRegionCount] = {PointerRead(image, johto + 1), PointerRead(image, kanto + 1),
                                                       ReadOrangeFill(image, kanto)};
    for (int region = 0; region < PolishedRegionCount; ++region) {
        if (const auto *failure = std::get_if<TablesNotFound>(&read[region]))
            return *failure;
        maps[size_t(region)] = std::get<qint64>(read[region]);
    }
    return maps;
}

Reading<MapOffsets> ReadFlips(std::span<const quint8> image, qint64 match)
{
    MapOffsets maps{};
    for (int region = 0; region < PolishedRegionCount; ++region) {
        const Reading<qint64> read = PointerRead(image, match + FlipMapPointersAt[region]);
        if (const auto *failure = std::get_if<TablesNotFound>(&read))
            return *failure;
        maps[size_t(region)] = std::get<qint64>(read);
    }
    return maps;
}

struct RegionStarts {
    int kanto;
    int orange;
    bool operator==(const RegionStarts &) const = default;
};

// Without it the hack's code is rewritten otherwise: no offset known elsewhere stands in for it.
Reading<RegionStarts> ReadRegionChoice(std::span<const quint8> image, const std::vector<qint64> &matches)
{
    if (matches.empty())
        return TablesNotFound{TownMapTable::Regions, TablesProblem::RegionChoiceMissing};
    const Reading<RegionStarts> starts = ReadMatches<RegionStarts>(matches, TownMapTable::Regions, [&](qint64 match) {
        return Reading<RegionStarts>(RegionStarts{image[match + FirstKantoAreaAt], image[match + FirstOrangeAreaAt]});
    });
    if (const auto *found = std::get_if<RegionStarts>(&starts);
        found && (found->kanto < 1 || found->orange <= found->kanto || found->orange >= PolishedAreaCount))
        return TablesNotFound{TownMapTable::Regions, TablesProblem::RegionsApart,
                              {found->kanto, found->orange, PolishedAreaCount}};
    return starts;
}

}  // namespace

std::optional<std::variant<PolishedMaps, TablesNotFound>> FindPolishedMaps(std::span<const quint8> image)
{
    const CodePattern *const patterns[] = {&KantoFillCode(), &FlipCode(), &RegionChoiceCode()};
    const auto matches = FindEach(patterns, image);
    if (matches[0].empty() && matches[1].empty())
        return std::nullopt;
    if (matches[0].empty() || matches[1].empty())
        return Rewritten(matches[0].empty() ? TablesProblem::FillRewritten : TablesProblem::FlipsRewritten);
    const Reading<MapOffsets> fills =
        ReadMatches<MapOffsets>(matches[0], TownMapTable::Maps, [&](qint64 match) { return ReadFills(image, match); });
    if (const auto *failure = std::get_if<TablesNotFound>(&fills))
        return *failure;
    const Reading<MapOffsets> flips =
        ReadMatches<MapOffsets>(matches[1], TownMapTable::Maps, [&](qint64 match) { return ReadFlips(image, match); });
    if (const auto *failure = std::get_if<TablesNotFound>(&flips))
        return *failure;
    const MapOffsets &maps = std::get<MapOffsets>(fills);
    if (maps != std::get<MapOffsets>(flips))
        return Rewritten(TablesProblem::FillAndFlipsApart);
    for (int region = 0; region < PolishedRegionCount; ++region)
        if (auto failure = MapFailure(image, maps[size_t(region)], QString::fromUtf8(RegionNames[region])))
            return *failure;
    const Reading<RegionStarts> starts = ReadRegionChoice(image, matches[2]);
    if (const auto *failure = std::get_if<TablesNotFound>(&starts))
        return *failure;
    return PolishedMaps{maps, std::get<RegionStarts>(starts).kanto, std::get<RegionStarts>(starts).orange};
}

bool IsPolishedNameCode(std::span<const quint8> image, qint64 match)
{
    return NameCode().matchesAt(image, match);
}

std::vector<RegionTable> PolishedRegions(const PolishedMaps &found, int areaCount)
{
    const int firsts[PolishedRegionCount + 1] = {0, found.firstKantoArea, found.firstOrangeArea, areaCount};
    std::vector<RegionTable> regions;
    for (int region = 0; region < PolishedRegionCount; ++region)
        regions.push_back({QString::fromUtf8(RegionNames[region]),
                           {found.maps[size_t(region)], FoundBy::GameCode},
                           firsts[region],
                           firsts[region + 1] - 1});
    return regions;
}

}  // namespace zol
