#pragma once
// A demo cartridge image: two invented regions and their area locations, nothing else.

#include "rom/layout.h"

#include <QByteArray>

namespace zol {

inline constexpr qsizetype DemoRomSize = 2 * 1024 * 1024;

QByteArray MakeDemoRom(Version version);

}  // namespace zol
