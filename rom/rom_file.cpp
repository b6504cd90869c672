#include "rom/rom_file.h"

namespace zol {

std::variant<RomImage, InvalidRom, FileError> OpenRom(const QString &path)
{
    auto read = ReadWholeFile(path, MaxRomSize);
    if (auto *error = std::get_if<FileError>(&read))
        return *error;
    QByteArray bytes = std::get<QByteArray>(std::move(read));
    const quint8 versionByte = bytes.size() > VersionByteOffset ? quint8(bytes[VersionByteOffset]) : 0;
    const auto version = VersionFromByte(versionByte);
    if (!version || bytes.size() < RequiredRomSize(*version))
        return InvalidRom{};
    return RomImage(path, std::move(bytes), *version);
}

std::optional<FileError> SaveRom(const RomImage &rom)
{
    return WriteFileAtomically(rom.path(), rom.bytes());
}

}  // namespace zol
