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

// Only regular files are read: a pipe, device or folder found at the path is refused at
// once, without waiting for a writer. The buffer is sized by the file itself.

// Reads a whole regular file, refusing one larger than maxSize bytes.
std::variant<QByteArray, FileError> ReadWholeFile(const QString &path, qint64 maxSize);
// Reads at most maxBytes from the start of a regular file, however long it is.
std::variant<QByteArray, FileError> ReadFileStart(const QString &path, qint64 maxBytes);
// Replaces the file's contents only once the new contents are completely written and on
// the disk, and makes the replacement itself last through a crash. The new file keeps the
// old one's permission bits, and its owner and group where the program may give them.
std::optional<FileError> WriteFileAtomically(const QString &path, const QByteArray &bytes);

// The file a path names once links are followed.
struct FileIdentity {
    // What tells one file from another on the system: its device and inode, or on Windows its
    // volume and file index.
    quint64 device;
    quint64 inode;
    bool regular;
    qint64 size;
    // Nanoseconds since the epoch.
    qint64 modified;

    bool isSameFile(const FileIdentity &other) const { return device == other.device && inode == other.inode; }
    bool operator==(const FileIdentity &) const = default;
};
// Nothing when the path names no file that can be looked at.
std::optional<FileIdentity> IdentifyFile(const QString &path);
// Why a pipe, device or folder is neither read nor written over.
QString NotARegularFileReason();
// Why a new file must not replace what path names: the image being edited (also through a
// link), which it would destroy, or something that is not a regular file. Nothing when the
// path names no file yet or a regular file that may be replaced.
std::optional<FileError> CheckReplaceable(const QString &path, const QString &imagePath);

}  // namespace zol
