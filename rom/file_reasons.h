#pragma once
// Why a file could not be read or written, shared by the ways each system reports it.

#include "rom/file_io.h"

#include <QFileDevice>
#include <QString>

namespace zol {

// What went wrong, as far as the user is concerned, whatever the system's own code.
enum class FileFailure { Missing, Denied, DiskFull, Exhausted, Other };

// A failure the system reports, with its own words for it.
FileError SystemError(FileError::Action action, const QString &path, FileFailure failure, const QString &systemText);
// A failure Qt reports, with Qt's own words for it.
FileError QtFileError(FileError::Action action, const QString &path, const QFileDevice &file);

FileError ReadError(const QString &path, FileProblem problem);
FileError TooLarge(const QString &path, qint64 maxSize);

// Reads at most `limit` bytes from the start of the regular file at path, with the identity
// of the file opened; a file measured larger than maxSize, if given, is refused before
// anything is read.
std::variant<IdentifiedBytes, FileError> ReadRegularFile(const QString &path, qint64 limit,
                                                         std::optional<qint64> maxSize);

}  // namespace zol
