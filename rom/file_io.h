#pragma once
// Reading and writing the program's files, with failures reported as French messages.

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace zol {

// Why a file could not be read or written, worded for the user.
struct FileError {
    enum class Action { Read, Write };
    Action action = Action::Read;
    QString file;
    QString reason;

    QString message() const;
};

// Reads a whole regular file, refusing one larger than maxSize bytes.
std::variant<QByteArray, FileError> ReadWholeFile(const QString &path, qint64 maxSize);
// Reads at most maxBytes from the start of a regular file, however long it is.
std::variant<QByteArray, FileError> ReadFileStart(const QString &path, qint64 maxBytes);
// Replaces the file's contents only once the new contents are completely written.
std::optional<FileError> WriteFileAtomically(const QString &path, const QByteArray &bytes);

}  // namespace zol
