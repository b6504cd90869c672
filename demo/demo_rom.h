#pragma once
// A demo cartridge image: two invented regions, their area locations, its own town map
// graphics and the code that finds them.

#include "rom/game_language.h"
#include "rom/layout.h"

#include <QByteArray>

namespace zol {

inline constexpr qsizetype DemoRomSize = 2 * 1024 * 1024;

struct DemoOptions {
    Version version = Version::Or;
    Language language = Language::French;
    // The maps and the location table elsewhere in their banks than the French games hold them.
    bool movedTables = false;
    // The town map's tiles stored as a hack stores them: 128 in one stream, two loaders.
    bool hackTiles = false;
    // The Crystal hack with three regions: its own town map code, flipped cells and names.
    bool polished = false;
};

QByteArray MakeDemoRom(Version version);
QByteArray MakeDemoRom(const DemoOptions &options);

// The area names a demo image of another language than French stores: "Area 1"...
QString DemoAreaName(Language language, int item);

}  // namespace zol
