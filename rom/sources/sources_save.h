#pragma once
// Saving a disassembly's changed files: each is checked against the disk before any is
// written, then each replaced atomically and durably, so that a failure leaves every file
// either as it was or as saved.

#include "rom/sources/town_map_sources.h"

#include <QByteArray>
#include <QStringList>
#include <map>
#include <optional>

namespace zol {

struct SourcesSaved {
    // The files written, in order, by name from the root.
    QStringList written;
    // Why the save stopped; nothing when every file was written.
    std::optional<SourcesProblem> problem;
};

// Writes the changed files. A file another program changed since it was read is refused
// before anything is written, unless such files are to be replaced; a write that fails stops
// the save there. The files written are then the sources' own as read.
SourcesSaved SaveSourceFiles(TownMapSources &sources, const std::map<QString, QByteArray> &changed,
                             bool replaceOutsideWrites = false);

}  // namespace zol
