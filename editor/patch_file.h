#pragma once
// BPS patch files: the patch that turns an original image into an edited one, and the image
// a patch makes of its original.

#include "editor/document.h"
#include "rom/file_io.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace zol {

// The largest patch read: one that writes out the whole of the largest image, and more.
inline constexpr qint64 MaxPatchSize = 20 * 1024 * 1024;

// Writes at patchPath the patch that turns `original`, read at originalPath, into `image`,
// replacing the file only once it is whole; refused onto the original or the file of the
// image being edited, at imagePath.
std::optional<FileError> ExportPatch(const QString &patchPath, const QByteArray &original, const QString &originalPath,
                                     const QByteArray &image, const QString &imagePath);
// Writes at patchPath the patch that turns the original at originalPath into the open image as a
// save would write it now. The image's own file, however named, is taken as it was read, since
// it may have been saved or written since; another file as it is now.
std::optional<FileError> ExportImagePatch(const Document &document, const QString &originalPath,
                                          const QString &patchPath);
// Why a file made from a patch's original must not replace what path names: the original
// itself (also through a link), or something that is not a regular file.
std::optional<FileError> CheckOriginalKept(const QString &path, const QString &originalPath);
// The patch file first offered for the image at imagePath: its name with ".bps", beside it.
QString SuggestedPatchPath(const QString &imagePath);
// The image the patch at patchPath makes of the file at originalPath; refused, naming the file
// and why, for a patch that is none, is damaged or was made for another original.
std::variant<QByteArray, FileError> ApplyPatchFile(const QString &originalPath, const QString &patchPath);

}  // namespace zol
