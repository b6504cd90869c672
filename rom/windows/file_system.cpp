// Files through Qt and the Win32 calls. A replacement is written to a new file beside the
// old one, flushed to the disk, then moved over the old one with write-through, so that the
// image is whole, old or new, whatever happens.
#include "rom/file_io.h"
#include "rom/file_reasons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <io.h>
#include <system_error>
#include <windows.h>

namespace zol {

namespace {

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

FileError WriteError(const QString &path, DWORD error)
{
    const QString systemText = QString::fromStdString(std::system_category().message(int(error))).trimmed();
    return {FileError::Action::Write, path, ReasonText(FailureOf(error), FileError::Action::Write, systemText)};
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

}  // namespace

std::variant<QByteArray, FileError> ReadRegularFile(const QString &path, qint64 limit, std::optional<qint64> maxSize)
{
    QFile file(path);
    if (!file.exists())
        return ReadError(path, ReasonText(FileFailure::Missing, FileError::Action::Read, {}));
    if (!QFileInfo(path).isFile())
        return ReadError(path, NotARegularFileReason());
    if (!file.open(QIODevice::ReadOnly))
        return ReadError(path, ReasonFor(file));
    if (maxSize && file.size() > *maxSize)
        return TooLarge(path, *maxSize);
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        return ReadError(path, ReasonFor(file));
    return bytes;
}

std::optional<FileError> WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(QFileInfo(path).canonicalFilePath().isEmpty() ? path : QFileInfo(path).canonicalFilePath());
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return FileError{FileError::Action::Write, path, ReasonFor(file)};
    if (file.write(bytes) != bytes.size() || !file.flush())
        return FileError{FileError::Action::Write, path, ReasonFor(file)};
    if (!::FlushFileBuffers(HANDLE(_get_osfhandle(file.handle()))))
        return WriteError(path, ::GetLastError());
    file.close();
    if (!::MoveFileExW(NativePath(file.fileName()).c_str(), NativePath(target.absoluteFilePath()).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return WriteError(path, ::GetLastError());
    file.setAutoRemove(false);
    return std::nullopt;
}

std::optional<FileIdentity> IdentifyFile(const QString &path)
{
    // Opened for no access at all, which also opens a folder, so any file can be looked at.
    const HANDLE handle = ::CreateFileW(NativePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(handle, &info);
    const bool disk = ::GetFileType(handle) == FILE_TYPE_DISK;
    ::CloseHandle(handle);
    if (!known)
        return std::nullopt;
    const bool regular = disk && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    return FileIdentity{info.dwVolumeSerialNumber, (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow, regular,
                        qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow), Nanoseconds(info.ftLastWriteTime)};
}

}  // namespace zol
