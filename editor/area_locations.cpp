#include "editor/area_locations.h"

#include "editor/area_names.h"

namespace zol {

QList<AreaLocation> ReadAreaLocations(const RomImage &rom)
{
    const QStringList names = AreaNames(rom);
    QList<AreaLocation> areas;
    areas.reserve(names.size());
    for (int item = 0; item < names.size(); ++item) {
        AreaLocation area{item, names[item], LocationEntryOffset(rom, item), {}};
        ReadLocation(rom, area.offset, area.location);
        areas.append(area);
    }
    return areas;
}

}  // namespace zol
