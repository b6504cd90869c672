#include "rom/sources/sources_save.h"

#include "rom/file_io.h"

#include <QDir>

namespace zol {

SourcesSaved SaveSourceFiles(TownMapSources &sources, const std::map<QString, QByteArray> &changed,
                             bool replaceOutsideWrites)
{
    SourcesSaved saved;
    const QDir root(sources.root);
    for (const auto &[file, bytes] : changed)
        if (!replaceOutsideWrites && sources.files.at(file).copy.changedOn(root.filePath(file), MaxSourceFileSize)) {
            saved.problem = SourcesProblem{SourcesProblemKind::ChangedOnDisk, file};
            return saved;
        }
    for (const auto &[file, bytes] : changed) {
        const QString path = root.filePath(file);
        if (const auto error = WriteFileAtomically(path, bytes)) {
            saved.problem = SourcesProblem{SourcesProblemKind::FileFailed, file, 0, {}, {}, *error};
            return saved;
        }
        sources.files[file] = {bytes, DiskCopy(path, bytes)};
        saved.written.append(file);
    }
    return saved;
}

}  // namespace zol
