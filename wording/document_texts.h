#pragma once
// The names of the document's steps in the Edit menu, and what the map says of the cells the
// game covers.

#include "editor/document.h"

#include <QString>

namespace zol {

QString StepText(const StepName &name);
// What the tooltip of a cell the game covers says.
QString CoveredCellText();

}  // namespace zol
