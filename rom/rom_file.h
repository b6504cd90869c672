#pragma once
// Opening a cartridge image from disk and writing it back.

#include "rom/file_io.h"
#include "rom/rom_image.h"

#include <optional>
#include <variant>

namespace zol {

// The file was read but is no image of the three versions: its version byte names none of
// them, or it is too short to hold what the editor reads and writes.
struct InvalidRom {};

std::variant<RomImage, InvalidRom, FileError> OpenRom(const QString &path);
std::optional<FileError> SaveRom(const RomImage &rom);

}  // namespace zol
