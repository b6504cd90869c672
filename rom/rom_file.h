#pragma once
// Opening a cartridge image from disk and writing it back.

#include "rom/file_io.h"
#include "rom/rom_image.h"

#include <optional>
#include <variant>

namespace zol {

// The file was read but its version byte names none of the three versions.
struct InvalidRom {};

std::variant<RomImage, InvalidRom, FileError> OpenRom(const QString &path);
std::optional<FileError> SaveRom(const RomImage &rom);

}  // namespace zol
