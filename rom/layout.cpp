#include "rom/layout.h"

#include <algorithm>

namespace zol {

namespace {

struct VersionEntry {
    char byte;
    Version version;
    const char *text;
};

// The header byte that names each version, and the version's name in the program.
constexpr VersionEntry Versions[] = {
    {'A', Version::Cristal, "Version Cristal"},
    {'G', Version::Or, "Version Or"},
    {'S', Version::Argent, "Version Argent"},
};

const VersionEntry &EntryOf(Version version)
{
    for (const VersionEntry &entry : Versions)
        if (entry.version == version)
            return entry;
    return Versions[0];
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

QString GameText(Version version)
{
    return QString::fromLatin1(EntryOf(version).text);
}

QString RegionName(Region region)
{
    return region == Kanto ? QStringLiteral("Kanto") : QStringLiteral("Johto");
}

qint32 MapOffset(Version version, Region region)
{
    const bool cristal = version == Version::Cristal;
    if (region == Kanto)
        return cristal ? CristalKantoMap : OrKantoMap;
    return cristal ? CristalJohtoMap : OrJohtoMap;
}

qint32 LocationTableBase(Version version)
{
    return version == Version::Cristal ? CristalLocationTable : OrLocationTable;
}

qint32 LocationEntryOffset(Version version, int item)
{
    return LocationTableBase(version) + (item - 1) * LocationEntryBytes;
}

int AreaCount(Version version)
{
    return version == Version::Cristal ? CristalAreaCount : OrArgentAreaCount;
}

qint64 RequiredRomSize(Version version)
{
    const qint64 mapsEnd = std::max(MapOffset(version, Johto), MapOffset(version, Kanto)) + MapBytes;
    const qint64 tableEnd = LocationEntryOffset(version, AreaCount(version) - 1) + LocationEntryBytes;
    return std::max(mapsEnd, tableEnd);
}

}  // namespace zol
