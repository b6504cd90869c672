#pragma once
// Worldmap files: a region's map as its 360 raw bytes in cell order (".map"), or as a
// disassembly's tilemap (".bin"): the same bytes and the $FF the game stops reading at.

#include "editor/town_map.h"
#include "rom/file_io.h"

#include <optional>
#include <variant>

namespace zol {

enum class MapFileKind { Raw, Tilemap };
inline constexpr char TilemapEnd = char(0xFF);

// A ".bin" file is a tilemap; any other is raw.
MapFileKind MapFileKindFor(const QString &path);

// Writes the map to a new file or over an existing regular file, without asking; refuses a
// target that is the image being edited (also through a link) or not a regular file.
std::optional<FileError> ExportMap(const QString &path, const MapBlock &block, const QString &imagePath,
                                   MapFileKind kind = MapFileKind::Raw);
// Copies the file's first bytes into the map's bytes (a shorter file fills fewer cells), so a
// tilemap's $FF is left out, and returns how many it copied. Refuses a file whose first 360
// bytes hold $FF, or a byte whose cell, in the image's format, shows a tile the image has none
// of: such a file is no map of the image. On failure the map is left as it was.
std::variant<int, FileError> ImportMap(const QString &path, MapBlock &block, CellFormat format);

}  // namespace zol
