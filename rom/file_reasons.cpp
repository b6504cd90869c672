/*
 * Turns a failure code, a Qt file's error or one of the program's own refusals into a FileError
 * value. SystemError and QtFileError carry the reporter's words along in `text`, while ReadError
 * and TooLarge leave it empty. Nothing here touches the disk or keeps state.
 */
#include "rom/file_reasons.h"

namespace zol {

FileError SystemError(FileError::Action action, const QString &path, FileFailure failure, const QString &systemText)
{
    const bool read = action == FileError::Action::Read;
    switch (failure) {
    case FileFailure::Missing:
        // Only a read reports Missing, and it drops the system's words; the same failure on a
        // write becomes CannotOpen and keeps them.
        if (read)
            return {action, path, FileProblem::Missing};
        return {action, path, FileProblem::CannotOpen, systemText};
    case FileFailure::Denied: return {action, path, FileProblem::Denied, systemText};
    case FileFailure::DiskFull: return {action, path, FileProblem::DiskFull, systemText};
    case FileFailure::Exhausted: return {action, path, FileProblem::Exhausted, systemText};
    case FileFailure::Other: break;
    }
    return {action, path, read ? FileProblem::ReadFailed : FileProblem::WriteFailed, systemText};
}

FileError QtFileError(FileError::Action action, const QString &path, const QFileDevice &file)
{
    FileProblem problem = FileProblem::Unexpected;
    // The code and its words are both taken from `file`, so call this before its error is cleared
    // or replaced.
    switch (file.error()) {
    case QFileDevice::PermissionsError: problem = FileProblem::Denied; break;
    case QFileDevice::OpenError: problem = FileProblem::CannotOpen; break;
    case QFileDevice::ReadError: problem = FileProblem::ReadFailed; break;
    case QFileDevice::WriteError: problem = FileProblem::WriteFailed; break;
    case QFileDevice::RenameError: problem = FileProblem::NotReplaced; break;
    case QFileDevice::ResourceError: problem = FileProblem::Exhausted; break;
    // Codes without a case, NoError among them, stay Unexpected.
    default: break;
    }
    return {action, path, problem, file.errorString()};
}

FileError ReadError(const QString &path, FileProblem problem)
{
    return {FileError::Action::Read, path, problem};
}

FileError TooLarge(const QString &path, qint64 maxSize)
{
    return {FileError::Action::Read, path, FileProblem::TooLarge, {}, {maxSize}};
}

}  // namespace zol
