// Files through the POSIX calls, which tell a pipe or a device from a file before reading
// it and make a replacement last through a crash.
#include "rom/file_io.h"
#include "rom/file_reasons.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <time.h>
#include <unistd.h>

namespace zol {

namespace {

// Closes a file descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

FileIdentity IdentityOf(const struct stat &status)
{
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino), S_ISREG(status.st_mode), qint64(status.st_size),
                        qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

FileFailure FailureOf(int error)
{
    switch (error) {
    case ENOENT: return FileFailure::Missing;
    case EACCES:
    case EPERM:
    case EROFS: return FileFailure::Denied;
    case ENOSPC:
    case EDQUOT: return FileFailure::DiskFull;
    case EMFILE:
    case ENFILE:
    case ENOMEM: return FileFailure::Exhausted;
    default: return FileFailure::Other;
    }
}

// A system error, with the system's own words for it.
FileError ErrorFor(FileError::Action action, const QString &path, int error)
{
    return SystemError(action, path, FailureOf(error), QString::fromLocal8Bit(std::generic_category().message(error)));
}

FileError WriteError(const QString &path, int error)
{
    return ErrorFor(FileError::Action::Write, path, error);
}

// Reads until `size` bytes are in or the file ends; the count read, or the system's error.
std::variant<qint64, int> ReadSome(int fd, char *into, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t count = ::read(fd, into + done, size_t(size - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        if (count == 0)
            break;
        done += count;
    }
    return done;
}

// Fills `bytes`, sized for the file as it was measured, from the descriptor. The file may
// have changed since: one that shrank gives fewer bytes, one that grew gives more, up to
// `limit`. Returns the system's error, if any.
std::optional<int> ReadMeasuredFile(int fd, QByteArray &bytes, qint64 limit)
{
    auto read = ReadSome(fd, bytes.data(), bytes.size());
    if (const int *error = std::get_if<int>(&read))
        return *error;
    if (std::get<qint64>(read) < bytes.size()) {
        bytes.truncate(std::get<qint64>(read));
        return std::nullopt;
    }
    char more[64 * 1024];
    bool grew = false;
    while (bytes.size() < limit) {
        read = ReadSome(fd, more, std::min<qint64>(sizeof more, limit - bytes.size()));
        if (const int *error = std::get_if<int>(&read))
            return *error;
        if (std::get<qint64>(read) == 0)
            break;
        bytes.append(more, std::get<qint64>(read));
        grew = true;
    }
    if (grew)
        bytes.squeeze();
    return std::nullopt;
}

// Writes all the bytes to the descriptor; the system's error when it takes fewer, as on
// a full disk or past a file-size limit.
std::optional<int> WriteAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        if (count == 0)
            return ENOSPC;
        done += count;
    }
    return std::nullopt;
}

// Flushes the folder that holds the file, so that its new entry outlives a crash.
std::optional<int> SyncFolderOf(const QString &path)
{
    const QString file = QFileInfo(path).canonicalFilePath();  // a link's target was replaced
    const QString folder = QFileInfo(file.isEmpty() ? path : file).absolutePath();
    const Descriptor descriptor(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() < 0)
        return errno;
    // Some file systems cannot flush a folder; they have nothing more to make lasting.
    if (::fsync(descriptor.get()) != 0 && errno != EINVAL)
        return errno;
    return std::nullopt;
}

// Gives the new file the permission bits, owner and group of the one it replaces; the new
// file would otherwise be the writer's, with the permissions its umask allows.
std::optional<int> KeepAccess(int fd, const struct stat &replaced)
{
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
        // Only root may give a file away: anyone else's replacement stays theirs, as a file
        // they wrote anew would.
    }
    // After the owner, which may clear the set-id bits.
    if (::fchmod(fd, replaced.st_mode & 07777) != 0)
        return errno;
    return std::nullopt;
}

}  // namespace

// Reads at most `limit` bytes from the start of the regular file at path; a file measured
// larger than maxSize, if given, is refused before anything is read.
std::variant<IdentifiedBytes, FileError> ReadRegularFile(const QString &path, qint64 limit,
                                                         std::optional<qint64> maxSize)
{
    // Opening a pipe that has no writer would wait forever without O_NONBLOCK, and the path
    // may name something else by the time it is opened: what was opened is what is checked.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return ErrorFor(FileError::Action::Read, path, errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return ErrorFor(FileError::Action::Read, path, errno);
    if (!S_ISREG(status.st_mode))
        return ReadError(path, FileProblem::NotRegular);
    if (maxSize && status.st_size > *maxSize)
        return TooLarge(path, *maxSize);
    QByteArray bytes(std::min<qint64>(status.st_size, limit), Qt::Uninitialized);
    if (const auto error = ReadMeasuredFile(file.get(), bytes, limit))
        return ErrorFor(FileError::Action::Read, path, *error);
    // Measured before the bytes were read: a write meanwhile leaves a later time than this.
    return IdentifiedBytes{std::move(bytes), IdentityOf(status)};
}

std::optional<FileError> WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    struct stat replaced {};
    const bool replacing = ::stat(QFile::encodeName(path).constData(), &replaced) == 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QtFileError(FileError::Action::Write, path, file);
    if (const auto error = replacing ? KeepAccess(file.handle(), replaced) : std::nullopt) {
        file.cancelWriting();
        return WriteError(path, *error);
    }
    // Written here rather than through QSaveFile, whose buffered write reports no short
    // write: it would put a cut file in place. Its commit flushes the contents to the disk
    // before the rename but keeps quiet about a flush that fails, so the flush is made here
    // first, where a failure is heard; the commit's own flush then has nothing left to do.
    if (const auto error = WriteAll(file.handle(), bytes)) {
        file.cancelWriting();
        return WriteError(path, *error);
    }
    if (::fdatasync(file.handle()) != 0) {
        const int error = errno;
        file.cancelWriting();
        return WriteError(path, error);
    }
    if (!file.commit())
        return QtFileError(FileError::Action::Write, path, file);
    if (const auto folderError = SyncFolderOf(path))
        return WriteError(path, *folderError);
    return std::nullopt;
}

QStringList FilesIn(const QString &folder)
{
    QStringList files;
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(QFile::encodeName(folder).constData()), ::closedir);
    if (!dir)
        return files;
    while (const dirent *entry = ::readdir(dir.get())) {
        if (entry->d_name[0] == '.')
            continue;
        bool regular = entry->d_type == DT_REG;
        // A link counts as what it names, as does an entry the folder's system does not type.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            regular = ::fstatat(::dirfd(dir.get()), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
        }
        if (regular)
            files.append(QFile::decodeName(entry->d_name));
    }
    return files;
}

// Asked of the system directly: through file information, each answer costs a look at the
// file besides, and an open asks this of every image.
bool IsWritableInPlace(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0 &&
           ::access(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), W_OK) == 0;
}

std::optional<FileIdentity> IdentifyFile(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return IdentityOf(status);
}

qint64 FileClockTick()
{
    // Linux stamps files from its coarse clock; elsewhere the real-time clock's own tick.
#ifdef CLOCK_REALTIME_COARSE
    constexpr clockid_t FileClock = CLOCK_REALTIME_COARSE;
#else
    constexpr clockid_t FileClock = CLOCK_REALTIME;
#endif
    static const qint64 tick = [] {
        timespec resolution{};
        if (::clock_getres(FileClock, &resolution) != 0)
            return qint64(1'000'000'000);
        return qint64(resolution.tv_sec) * 1'000'000'000 + resolution.tv_nsec;
    }();
    return tick;
}

}  // namespace zol
