#include "rom/map_format.h"

namespace zol {

std::optional<int> MapFormat::areaRegion(int item) const
{
    for (int region = 0; region < regionCount(); ++region)
        if (item >= regions[size_t(region)].firstArea && item <= regions[size_t(region)].lastArea)
            return region;
    return std::nullopt;
}

}  // namespace zol
