#pragma once
// Reading and writing the program's files, with failures reported as values that
// wording/file_errors.h puts into sentences.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace zol {

// Why a file could not be read or written. Each names, in FileError::numbers and
// FileError::text, what its sentence shows.
enum class FileProblem {
    // The system's failures; `text` holds the system's own words for it.
    Missing,      // the file does not exist (read); no words of the system
    CannotOpen,
    Denied,
    DiskFull,
    Exhausted,
    ReadFailed,
    WriteFailed,
    NotReplaced,
    Unexpected,
    // The program's refusals.
    TooLarge,       // numbers: the largest size read
    NotRegular,     // a pipe, device or folder
    OpenImage,      // the image being edited, which the new file would destroy
    ReadOnlyPlace,  // the file or its folder is read-only: the image could not be saved back
    OutsideImage,   // an edit would fall past the image's end
    // What the editor refuses in the files it reads and the edits it writes.
    ReadOnlyDocument,
    CellNotHeld,         // numbers: the cell, its CellProblem, its tile, the tiles a cell may name
    MapEndInMap,         // numbers: the byte's offset
    MapTileMissing,      // numbers: the byte's offset, the byte, its tile, the image's tile count
    NotBmp,
    NotPicture,          // neither a PNG nor a BMP picture that can be read
    PictureNotEncoded,   // text: the picture's format
    NoLandmark,          // numbers: the image's entries
    ExtraLandmark,       // numbers: the image's entries
    MissingLandmarks,    // numbers: the file's lines, the image's entries
    UnreadableLandmark,
    LandmarkOutOfRange,  // numbers: the X offset, X, the Y offset, Y
    NamesUnreadable,
    NameCharacterMissing,  // text: the character; numbers: its position
    NameTooLong,           // numbers: the name's bytes, the most the game copies
    NamesDontFit,          // numbers: the bytes missing
    TilesTooLong,          // numbers: the bytes over, the room the tiles' data has
    // What is refused in a BPS patch, and in the original it is applied to.
    PatchNotBps,
    PatchDamaged,
    PatchTooLarge,       // numbers: the largest image it may give
    PatchOtherOriginal,  // the original's file; text: the patch; numbers: the size and CRC-32 the patch
                         // was made for, the original's size and CRC-32
    PatchWrongTarget,
    PatchOriginal,  // a file made from a patch's original would replace that original
};

// Why a file could not be read or written: wording/file_errors.h words it.
struct FileError {
    enum class Action { Read, Write };

    FileError() = default;
    FileError(Action action, QString file, FileProblem problem, QString text = {}, QList<qint64> numbers = {},
              int line = 0)
        : action(action), file(std::move(file)), problem(problem), text(std::move(text)), numbers(std::move(numbers)),
          line(line)
    {
    }

    Action action = Action::Read;
    QString file;
    FileProblem problem = FileProblem::Unexpected;
    QString text;
    QList<qint64> numbers;
    // The line of the file the problem is on, from 1; 0 when it is about the whole file.
    int line = 0;

    bool operator==(const FileError &) const = default;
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
// A file's bytes, and the identity of the file they were read from, taken from the open file
// itself: a file put at the path meanwhile is not taken for the one that was read.
struct IdentifiedBytes {
    QByteArray bytes;
    FileIdentity identity;
};
// Reads a whole regular file as ReadWholeFile does, with its identity.
std::variant<IdentifiedBytes, FileError> ReadIdentifiedFile(const QString &path, qint64 maxSize);
// The tick of the clock the system stamps file times with, in nanoseconds: two writes within
// one tick may leave a file the same time.
qint64 FileClockTick();
// The names of the regular files in a folder, hidden ones left out, in no given order; none
// when the folder cannot be read.
QStringList FilesIn(const QString &folder);
// Whether the program may write the file and create files beside it, as a save needs.
bool IsWritableInPlace(const QString &path);
// Why a new file must not replace what path names: the image being edited (also through a
// link), which it would destroy, or something that is not a regular file. Nothing when the
// path names no file yet or a regular file that may be replaced.
std::optional<FileError> CheckReplaceable(const QString &path, const QString &imagePath);

}  // namespace zol
