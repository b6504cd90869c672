#include "rom/layout.h"

namespace zol {

std::optional<Version> VersionFromByte(quint8 byte)
{
    switch (byte) {
    case 'A': return Version::Cristal;
    case 'G': return Version::Or;
    case 'S': return Version::Argent;
    default: return std::nullopt;
    }
}

QString GameText(Version version)
{
    switch (version) {
    case Version::Or: return QStringLiteral("Version Or");
    case Version::Argent: return QStringLiteral("Version Argent");
    case Version::Cristal: return QStringLiteral("Version Cristal");
    }
    return {};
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

}  // namespace zol
