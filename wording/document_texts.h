#pragma once
// The names of the document's steps in the Edit menu, and what the map says of the cells the
// game covers and of the areas' small markers.

#include "editor/area_locations.h"
#include "editor/document.h"

#include <QString>

namespace zol {

QString StepText(const StepName &name);
// What the tooltip of a cell the game covers says.
QString CoveredCellText();
// What the pointer over an area's small marker shows: its name and location.
QString MarkerToolTip(const AreaLocation &area);

}  // namespace zol
