#pragma once
// Pictures written as PNG files.

#include "rom/file_io.h"

#include <QImage>
#include <optional>

namespace zol {

// Encodes the picture and puts it in place of the file only once it is whole; a picture that
// cannot be encoded leaves the file as it was.
std::optional<FileError> WritePng(const QString &path, const QImage &picture);

}  // namespace zol
