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
// Saving replaces the file through a new file in the same folder, so both must be writable:
// an image that could not be saved back where it lies is refused before it is edited.
std::optional<FileError> CheckSavableInPlace(const QString &path);
// Why an edit could not be put into the image: its bytes would fall past the image's end.
FileError OutsideImageError(const RomImage &rom);

}  // namespace zol
