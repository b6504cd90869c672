#pragma once
// The town map of the Crystal hack with three regions, as its own code reads it: three maps
// whose cells keep a tile in bits 0-5 and its flips in bits 6 and 7, a third region after
// Kanto, and longer names in its own character table.

#include "rom/town_map_tables.h"

#include <array>
#include <optional>
#include <span>
#include <variant>

namespace zol {

inline constexpr int PolishedRegionCount = 3;
inline constexpr int PolishedAreaCount = 145;
inline constexpr int PolishedNameLength = 23;
inline constexpr int PolishedTileCount = 64;

struct PolishedMaps {
    // Johto's, Kanto's and the Orange Islands' maps.
    std::array<qint64, PolishedRegionCount> maps{};
    int firstKantoArea = 0;
    int firstOrangeArea = 0;
};

// The maps as both pieces of the hack's code that read them agree, and the areas of each
// region; nothing when none of that code is in the image.
std::optional<std::variant<PolishedMaps, TablesNotFound>> FindPolishedMaps(std::span<const quint8> image);

// Whether the name routine at match is the hack's, which copies 23 bytes.
bool IsPolishedNameCode(std::span<const quint8> image, qint64 match);

// The three regions in the order the region list shows them.
std::vector<RegionTable> PolishedRegions(const PolishedMaps &found, int areaCount);

}  // namespace zol
