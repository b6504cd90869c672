/*
 * Joins each area's name to its table entry, keeping list order so that an area's index equals its
 * item.
 */
#include "editor/area_locations.h"

#include "editor/area_names.h"

namespace zol {

QList<AreaLocation> ReadAreaLocations(const RomImage &rom)
{
    const QStringList names = AreaNames(rom);
    QList<AreaLocation> areas;
    areas.reserve(names.size());
    for (int item = 0; item < names.size(); ++item) {
        const qint32 offset = LocationEntryOffset(rom, item);
        // An unreadable entry keeps its place with a default location.
        areas.append({item, names[item], offset, ReadLocation(rom, offset).value_or(TMapLoc{})});
    }
    return areas;
}

}  // namespace zol
