#include "rom/file_io.h"
#include "rom/file_reasons.h"

namespace zol {

namespace {

std::variant<QByteArray, FileError> BytesOf(std::variant<IdentifiedBytes, FileError> read)
{
    if (auto *error = std::get_if<FileError>(&read))
        return std::move(*error);
    return std::get<IdentifiedBytes>(std::move(read)).bytes;
}

}  // namespace

std::variant<QByteArray, FileError> ReadFileStart(const QString &path, qint64 maxBytes)
{
    return BytesOf(ReadRegularFile(path, maxBytes, std::nullopt));
}

std::variant<IdentifiedBytes, FileError> ReadIdentifiedFile(const QString &path, qint64 maxSize)
{
    // One byte more than allowed tells a file that grew too large while it was read.
    auto result = ReadRegularFile(path, maxSize + 1, maxSize);
    if (auto *read = std::get_if<IdentifiedBytes>(&result); read && read->bytes.size() > maxSize)
        return TooLarge(path, maxSize);
    return result;
}

std::variant<QByteArray, FileError> ReadWholeFile(const QString &path, qint64 maxSize)
{
    return BytesOf(ReadIdentifiedFile(path, maxSize));
}

std::optional<FileError> CheckReplaceable(const QString &path, const QString &imagePath)
{
    const auto target = IdentifyFile(path);
    // A path where no file can be identified raises no objection here.
    if (!target)
        return std::nullopt;
    const auto refusal = [&](FileProblem problem) { return FileError{FileError::Action::Write, path, problem}; };
    if (!target->regular)
        return refusal(FileProblem::NotRegular);
    // Compares file identities rather than path text, so the open image is recognised under
    // another spelling of its path.
    if (const auto image = IdentifyFile(imagePath); image && image->isSameFile(*target))
        return refusal(FileProblem::OpenImage);
    return std::nullopt;
}

}  // namespace zol
