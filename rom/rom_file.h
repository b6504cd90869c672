#pragma once
// Opening a cartridge image from disk and writing it back.

#include "rom/cartridge_header.h"
#include "rom/file_io.h"
#include "rom/rom_image.h"

#include <optional>
#include <variant>

namespace zol {

// The file was read but is no image the editor can change safely: it is no Game Boy image,
// its version byte names none of the three versions, or its town map tables cannot be found
// and checked.
struct InvalidRom {
    // Why it is no Game Boy image, or which table was not found and why; neither when the
    // version byte decided.
    std::variant<std::monostate, HeaderProblem, TablesNotFound> why;
};

// The tables of an image, found through its code, once it is a whole Game Boy image. A French image whose code is missing
// falls back on the French games' offsets when both maps lie there, each ending with $FF.
std::variant<ImageLayout, InvalidRom> LayoutOf(std::span<const quint8> image);

std::variant<RomImage, InvalidRom, FileError> OpenRom(const QString &path);
// The same, with the identity of the file the image was read from.
struct IdentifiedRom {
    RomImage rom;
    FileIdentity identity;
};
std::variant<IdentifiedRom, InvalidRom, FileError> OpenIdentifiedRom(const QString &path);
// Writes the image to its file, its global checksum kept right if it was right there.
std::optional<FileError> SaveRom(RomImage &rom);
// Saving replaces the file through a new file in the same folder, so both must be writable:
// an image that could not be saved back where it lies is opened read-only, only to be viewed.
std::optional<FileError> CheckSavableInPlace(const QString &path);
// Why an edit could not be put into the image: its bytes would fall past the image's end.
FileError OutsideImageError(const RomImage &rom);

}  // namespace zol
