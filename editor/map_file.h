#pragma once
// Worldmap files: a region's map as exactly 360 raw bytes in cell order.

#include "editor/town_map.h"
#include "rom/file_io.h"

#include <optional>

namespace zol {

// Writes the map to a new file or over an existing regular file, without asking; refuses a
// target that is the image being edited (also through a link) or not a regular file.
std::optional<FileError> ExportMap(const QString &path, const MapCells &cells, const QString &imagePath);
// Copies the file's first bytes into the map (a shorter file fills fewer cells); refuses a
// file whose first 360 bytes hold $FF. On failure the map is left as it was.
std::optional<FileError> ImportMap(const QString &path, MapCells &cells);

}  // namespace zol
