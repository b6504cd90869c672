#pragma once
// Worldmap files: a region's map as exactly 360 raw bytes in cell order.

#include "editor/town_map.h"
#include "rom/file_io.h"

#include <optional>

namespace zol {

std::optional<FileError> ExportMap(const QString &path, const MapCells &cells);
// Copies the file's first bytes into the map (a shorter file fills fewer cells);
// on failure the map is left as it was.
std::optional<FileError> ImportMap(const QString &path, MapCells &cells);

}  // namespace zol
