/*
 * Answers where the French images hold their maps and location table, and converts between the
 * header byte and Version. One table of letters serves both directions of that conversion.
 * TablesOf picks the offsets and counts by version, and RequiredRomSize combines them into a least
 * image size.
 */
#include "rom/layout.h"

#include <algorithm>

namespace zol {

namespace {

struct VersionEntry {
    char byte;
    Version version;
};

// The header byte that names each version.
constexpr VersionEntry Versions[] = {
    {'A', Version::Cristal},
    {'G', Version::Or},
    {'S', Version::Argent},
};

const VersionEntry &EntryOf(Version version)
{
    for (const VersionEntry &entry : Versions)
        if (entry.version == version)
            return entry;
    // Each enumerator has a row, so only a value outside the enum gets here.
    return Versions[0];
}

// The French tables of each version: Or and Argent share theirs; Cristal adds an area in
// Johto, so Kanto starts one item later.
struct KnownTables {
    qint32 maps[2];
    qint32 locationTable;
    int areaCount;
    int firstKantoArea;
};
constexpr KnownTables OrArgentTables = {{OrJohtoMap, OrKantoMap}, OrLocationTable, OrArgentAreaCount, 46};
constexpr KnownTables CristalTables = {{CristalJohtoMap, CristalKantoMap}, CristalLocationTable, CristalAreaCount, 47};

const KnownTables &TablesOf(Version version)
{
    return version == Version::Cristal ? CristalTables : OrArgentTables;
}

}  // namespace

std::optional<Version> VersionFromByte(quint8 byte)
{
    for (const VersionEntry &entry : Versions)
        if (quint8(entry.byte) == byte)
            return entry.version;
    return std::nullopt;
}

char VersionByte(Version version)
{
    return EntryOf(version).byte;
}

qint32 KnownMapOffset(Version version, int region)
{
    // A region past either end takes the nearest one's offset: region 2 reads Kanto's, and the
    // two-item array is not overrun.
    return TablesOf(version).maps[std::clamp(region, Johto, Kanto)];
}

qint32 KnownLocationEntryOffset(Version version, int item)
{
    return TablesOf(version).locationTable + item * LocationEntryBytes;
}

int KnownAreaCount(Version version)
{
    return TablesOf(version).areaCount;
}

int KnownFirstKantoArea(Version version)
{
    return TablesOf(version).firstKantoArea;
}

qint64 RequiredRomSize(Version version)
{
    const qint64 mapsEnd = std::max(KnownMapOffset(version, Johto), KnownMapOffset(version, Kanto)) + MapBytes;
    // The area count used as an item gives the offset just past the last entry. For Cristal that
    // is 0x1CA97F + 96 × 4 = 0x1CAAFF, beyond the maps' end at 0x9217F + 360 = 0x922E7.
    const qint64 tableEnd = KnownLocationEntryOffset(version, KnownAreaCount(version));
    return std::max(mapsEnd, tableEnd);
}

}  // namespace zol
