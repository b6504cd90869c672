#pragma once
// Pictures written as files, in the format their name's extension gives.

#include "rom/file_io.h"

#include <QByteArray>
#include <QImage>
#include <optional>
#include <variant>

namespace zol {

// The format a file's extension names among those the programs write ("png", "bmp", "jpg",
// "jpeg"), or nothing for any other extension.
std::optional<QByteArray> PictureFormatFor(const QString &path);
// Reads a PNG or BMP picture, whatever its name's extension; a BMP must hold all its pixels.
std::variant<QImage, FileError> ReadPicture(const QString &path);
// Encodes the picture and puts it in place of the file only once it is whole; a picture that
// cannot be encoded leaves the file as it was.
std::optional<FileError> WritePicture(const QString &path, const QImage &picture, const QByteArray &format);

}  // namespace zol
