#pragma once
// A demo cartridge image: two invented regions, their area locations and its own town map graphics.

#include "rom/layout.h"

#include <QByteArray>

namespace zol {

inline constexpr qsizetype DemoRomSize = 2 * 1024 * 1024;

QByteArray MakeDemoRom(Version version);

}  // namespace zol
