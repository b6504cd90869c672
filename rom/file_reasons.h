#pragma once
// The words for why a file could not be read or written, shared by the ways each system
// reports it.

#include "rom/file_io.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QString>

// The context of the words of file errors: FileErrorText::tr("...").
class FileErrorText {
    Q_DECLARE_TR_FUNCTIONS(FileErrorText)
};

namespace zol {

// What went wrong, as far as the user is concerned, whatever the system's own code.
enum class FileFailure { Missing, Denied, DiskFull, Exhausted, Other };

// The reason for a failure, followed by the system's own words for it.
QString ReasonText(FileFailure failure, FileError::Action action, const QString &systemText);
// The same for a failure Qt reports, followed by Qt's own words for it.
QString ReasonFor(const QFileDevice &file);

FileError ReadError(const QString &path, const QString &reason);
FileError TooLarge(const QString &path, qint64 maxSize);

// Reads at most `limit` bytes from the start of the regular file at path; a file measured
// larger than maxSize, if given, is refused before anything is read.
std::variant<QByteArray, FileError> ReadRegularFile(const QString &path, qint64 limit, std::optional<qint64> maxSize);

}  // namespace zol
