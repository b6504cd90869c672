#pragma once
// Where the demo image places each area on its region's map.

#include "rom/layout.h"

#include <QList>
#include <QPoint>

namespace zol {

// One map cell (column, row) per area, in the order of the version's area list:
// the Johto areas on the Johto map, then the Kanto areas on the Kanto map.
QList<QPoint> DemoLocationCells(Version version);

}  // namespace zol
