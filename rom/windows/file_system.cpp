// Files through Qt and the Win32 calls. A replacement is written to a new file beside the
// old one, flushed to the disk, then moved over the old one with write-through, so that the
// file is whole, old or new, whatever happens.
#include "rom/file_io.h"
#include "rom/file_reasons.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <io.h>
#include <system_error>
#include <windows.h>

namespace zol {

namespace {

// Sorts Win32 codes into the few kinds of failure the program tells apart. A file held open by
// another process counts as denied, just like missing rights or a write-protected disk.
FileFailure FailureOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return FileFailure::Missing;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: return FileFailure::Denied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return FileFailure::DiskFull;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_TOO_MANY_OPEN_FILES: return FileFailure::Exhausted;
    default: return FileFailure::Other;
    }
}

// Takes the code as an argument, so callers can save it before other calls replace the thread's
// last error. The system's message may end in a line break, which trimmed removes.
FileError WriteError(const QString &path, DWORD error)
{
    const QString systemText = QString::fromStdString(std::system_category().message(int(error))).trimmed();
    return SystemError(FileError::Action::Write, path, FailureOf(error), systemText);
}

std::wstring NativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

qint64 Nanoseconds(const FILETIME &time)
{
    // FILETIME counts 100 ns steps since 1601; the identity only compares them.
    return qint64((quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime) * 100;
}

std::optional<FileIdentity> IdentityOf(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (handle == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    const bool regular = ::GetFileType(handle) == FILE_TYPE_DISK && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    return FileIdentity{info.dwVolumeSerialNumber, (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow, regular,
                        qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow), Nanoseconds(info.ftLastWriteTime)};
}

}  // namespace

std::variant<IdentifiedBytes, FileError> ReadRegularFile(const QString &path, qint64 limit,
                                                         std::optional<qint64> maxSize)
{
    QFile file(path);
    if (!file.exists())
        return ReadError(path, FileProblem::Missing);
    if (!QFileInfo(path).isFile())
        return ReadError(path, FileProblem::NotRegular);
    if (!file.open(QIODevice::ReadOnly))
        return QtFileError(FileError::Action::Read, path, file);
    if (maxSize && file.size() > *maxSize)
        return TooLarge(path, *maxSize);
    // Measured before the bytes are read: a write meanwhile leaves a later time than this.
    const auto identity = IdentityOf(reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle())));
    if (!identity)
        return ReadError(path, FileProblem::ReadFailed);
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        return QtFileError(FileError::Action::Read, path, file);
    return IdentifiedBytes{std::move(bytes), *identity};
}

std::optional<FileError> WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    // A link's target is what gets replaced.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist yet, in which case the given path
    // is used.
    const QString target = QFileInfo(canonical.isEmpty() ? path : canonical).absoluteFilePath();
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    // CREATE_NEW never opens an existing file, so a name already taken leads to another random
    // one, up to 16 times; other errors end the attempt. The number is padded to eight hex digits:
    // 0x1a2b gives ".00001a2b.tmp".
    for (int attempt = 0; attempt < 16 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = NativePath(target + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                          QLatin1Char('0')));
        file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
            return WriteError(path, ::GetLastError());
    }
    if (file == INVALID_HANDLE_VALUE)
        return WriteError(path, ERROR_FILE_EXISTS);
    // Holds the first failure, and each later step runs only while it is still ERROR_SUCCESS.
    DWORD error = ERROR_SUCCESS;
    DWORD written = 0;
    if (!::WriteFile(file, bytes.constData(), DWORD(bytes.size()), &written, nullptr))
        error = ::GetLastError();
    else if (written != DWORD(bytes.size()))
        error = ERROR_DISK_FULL;
    else if (!::FlushFileBuffers(file))
        error = ::GetLastError();
    ::CloseHandle(file);
    // The handle was opened without sharing, so it has to be closed before the file can be moved.
    // The temporary file lies in the target's folder, which keeps the move within one volume, as
    // needed without MOVEFILE_COPY_ALLOWED.
    if (error == ERROR_SUCCESS &&
        !::MoveFileExW(temporary.c_str(), NativePath(target).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = ::GetLastError();
    if (error == ERROR_SUCCESS)
        return std::nullopt;
    ::DeleteFileW(temporary.c_str());
    // Reports the saved code, since DeleteFileW may have changed the last error. The path named is
    // the caller's, not the temporary one.
    return WriteError(path, error);
}

QStringList FilesIn(const QString &folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files); it.hasNext();) {
        it.next();
        files.append(it.fileName());
    }
    return files;
}

// The folder must be writable as well as the file, because WriteFileAtomically creates its
// temporary file there.
bool IsWritableInPlace(const QString &path)
{
    const QFileInfo file(path);
    return file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
}

std::optional<FileIdentity> IdentifyFile(const QString &path)
{
    // Opened for no access at all, which also opens a folder, so any file can be looked at.
    const HANDLE handle = ::CreateFileW(NativePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const auto identity = IdentityOf(handle);
    ::CloseHandle(handle);
    return identity;
}

qint64 FileClockTick()
{
    // Files are stamped with the system time, which moves on at each of its increments.
    DWORD adjustment = 0, increment = 0;
    BOOL disabled = TRUE;
    if (!::GetSystemTimeAdjustment(&adjustment, &increment, &disabled) || increment == 0)
        return 1'000'000'000;
    return qint64(increment) * 100;
}

}  // namespace zol
