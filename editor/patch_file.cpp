#include "editor/patch_file.h"

#include "rom/bps.h"
#include "rom/layout.h"

namespace zol {

namespace {

std::span<const quint8> BytesOf(const QByteArray &bytes)
{
    return {reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size())};
}

FileError RefusalError(const BpsRefusal &refusal, const QString &originalPath, const QString &patchPath)
{
    using Problem = BpsRefusal::Problem;
    const auto read = [&](FileProblem problem, QList<qint64> numbers = {}) {
        return FileError{FileError::Action::Read, patchPath, problem, {}, std::move(numbers)};
    };
    switch (refusal.problem) {
    case Problem::NotBps: return read(FileProblem::PatchNotBps);
    case Problem::Damaged: return read(FileProblem::PatchDamaged);
    case Problem::TooLarge: return read(FileProblem::PatchTooLarge, {MaxRomSize});
    case Problem::WrongTarget: return read(FileProblem::PatchWrongTarget);
    case Problem::OtherSource: break;
    }
    return FileError{FileError::Action::Read,
                     originalPath,
                     FileProblem::PatchOtherOriginal,
                     patchPath,
                     {qint64(refusal.expectedSize), refusal.expectedCrc, qint64(refusal.givenSize), refusal.givenCrc}};
}

}  // namespace

std::optional<FileError> ExportPatch(const QString &patchPath, const QByteArray &original, const QByteArray &image,
                                     const QString &imagePath)
{
    if (auto refusal = CheckReplaceable(patchPath, imagePath))
        return refusal;
    return WriteFileAtomically(patchPath, EncodeBps(BytesOf(original), BytesOf(image)));
}

std::variant<QByteArray, FileError> ApplyPatchFile(const QString &originalPath, const QString &patchPath)
{
    const auto original = ReadWholeFile(originalPath, MaxRomSize);
    if (const auto *error = std::get_if<FileError>(&original))
        return *error;
    const auto patch = ReadWholeFile(patchPath, MaxPatchSize);
    if (const auto *error = std::get_if<FileError>(&patch))
        return *error;
    auto applied = ApplyBps(BytesOf(std::get<QByteArray>(original)), BytesOf(std::get<QByteArray>(patch)), MaxRomSize);
    if (const auto *refusal = std::get_if<BpsRefusal>(&applied))
        return RefusalError(*refusal, originalPath, patchPath);
    return std::get<QByteArray>(std::move(applied));
}

}  // namespace zol
