#include "editor/patch_file.h"

#include "rom/bps.h"
#include "rom/layout.h"

#include <QDir>
#include <QFileInfo>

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

bool IsSameFile(const QString &path, const QString &other)
{
    const auto file = IdentifyFile(path), otherFile = IdentifyFile(other);
    if (file && otherFile)
        return file->isSameFile(*otherFile);
    return QFileInfo(path).absoluteFilePath() == QFileInfo(other).absoluteFilePath();
}

// The image's own file as it was read; another file as it is now.
std::variant<QByteArray, FileError> OriginalBytes(const RomImage &rom, const QString &path)
{
    if (IsSameFile(path, rom.path()))
        return rom.bytesAsRead();
    return ReadWholeFile(path, MaxRomSize);
}

}  // namespace

std::optional<FileError> ExportPatch(const QString &patchPath, const QByteArray &original, const QString &originalPath,
                                     const QByteArray &image, const QString &imagePath)
{
    if (auto refusal = CheckOriginalKept(patchPath, originalPath))
        return refusal;
    if (auto refusal = CheckReplaceable(patchPath, imagePath))
        return refusal;
    return WriteFileAtomically(patchPath, EncodeBps(BytesOf(original), BytesOf(image)));
}

std::optional<FileError> ExportImagePatch(const Document &document, const QString &originalPath,
                                          const QString &patchPath)
{
    const auto original = OriginalBytes(document.rom(), originalPath);
    if (const auto *error = std::get_if<FileError>(&original))
        return *error;
    const auto image = document.bytesToSave();
    if (const auto *error = std::get_if<FileError>(&image)) {
        FileError patchError = *error;
        patchError.file = patchPath;
        return patchError;
    }
    return ExportPatch(patchPath, std::get<QByteArray>(original), originalPath, std::get<QByteArray>(image),
                       document.rom().path());
}

std::optional<FileError> CheckOriginalKept(const QString &path, const QString &originalPath)
{
    auto refusal = CheckReplaceable(path, originalPath);
    if (refusal && refusal->problem == FileProblem::OpenImage)
        refusal->problem = FileProblem::PatchOriginal;
    return refusal;
}

QString SuggestedPatchPath(const QString &imagePath)
{
    const QFileInfo image(imagePath);
    return image.dir().filePath(image.completeBaseName() + QStringLiteral(".bps"));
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
