#include "rom/rom_file.h"

#include <QFileInfo>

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

std::optional<FileError> CheckSavableInPlace(const QString &path)
{
    const QFileInfo file(path);
    if (file.isWritable() && QFileInfo(file.absolutePath()).isWritable())
        return std::nullopt;
    return FileError{FileError::Action::Write, path,
                     QStringLiteral("le fichier ou son dossier est en lecture seule, les changements ne pourraient "
                                    "pas y être sauvés")};
}

FileError OutsideImageError(const RomImage &rom)
{
    return {FileError::Action::Write, rom.path(), QStringLiteral("la modification tomberait au-delà de la fin de l'image")};
}

}  // namespace zol
