#pragma once
// The sentences telling why a disassembly's town map sources cannot be read or saved, and
// what a save wrote.

#include "rom/sources/sources_problem.h"
#include "rom/sources/sources_save.h"

#include <QString>

namespace zol {

struct SaveOutcome;

// Why, alone, without a capital or a full stop.
QString SourcesReasonText(const SourcesProblem &problem);
// The file, its line and the reason: "« data/maps/landmarks.asm », ligne 9 : …".
QString PlacedReason(const SourcesProblem &problem);
// One sentence: the file, the line and the reason.
QString SourcesProblemText(const SourcesProblem &problem);
// What a save did: how many files it wrote, or why it stopped and which it had written.
QString SourcesSavedText(const SourcesSaved &saved);
// Why a save failed, an image's or a folder's.
QString SaveFailureText(const SaveOutcome &outcome);

}  // namespace zol
