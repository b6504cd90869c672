#pragma once
// The demo image's own code bytes: routines written the way the game reads its town map
// tables, so the editor finds the demo's tables as it finds a game's.

#include "rom/layout.h"

#include <QByteArray>
#include <QtGlobal>

namespace zol {

struct DemoTableOffsets {
    qint64 johtoMap;
    qint64 kantoMap;
    qint64 locationTable;  // entry 0
    // The areas the Kanto cursor moves between.
    int firstKantoArea;
    int lastKantoArea;
};

// Where the demo keeps its map code: in the maps' bank, away from the maps.
inline constexpr qint64 DemoMapCodeOffset = 0x93000;
// The location code lies this far before the table, as in the games.
inline constexpr qint64 LocationCodeBeforeTable = 0x2D;
inline constexpr int DemoNameLength = GameNameLength;

// Writes the routine that copies both maps, the routines that read a location entry's
// coordinates and name, each referring to its table by a pointer of its own bank, and the
// routine that gives the Kanto cursor its limits.
void PutTownMapCode(QByteArray &rom, const DemoTableOffsets &tables);

}  // namespace zol
