#pragma once
// Cells the game itself draws over: the Crystal hack with three regions covers a few cells of
// the Orange Islands with tile $0A until Faraway Island is visited. The editor shows the stored
// cells and tells about the cover in their tooltip (wording/document_texts.h).

#include "rom/map_format.h"

#include <vector>

namespace zol {

// The region's cells the game covers, in increasing order; none for most regions.
std::vector<int> CellsTheGameCovers(const MapFormat &format, int region);

}  // namespace zol
