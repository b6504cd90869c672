#pragma once
// The two invented regions of the demo image.

#include "rom/layout.h"

#include <QByteArray>

namespace zol {

// The region's 20 x 18 tile numbers, frame included, row by row.
QByteArray DemoMap(int region);

}  // namespace zol
