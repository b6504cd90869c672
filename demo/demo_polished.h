#pragma once
// The demo image of the Crystal hack with three regions: its town map code as the hack writes
// it, three maps with flipped cells, 145 areas named in the hack's own characters, and its
// graphics.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QtGlobal>

namespace zol {

inline constexpr qint64 PolishedJohtoMap = 0x91000;
inline constexpr qint64 PolishedFillCode = 0x92000;
inline constexpr qint64 PolishedFlipCode = 0x92080;
inline constexpr qint64 PolishedRegionChoiceCode = 0x920C0;
inline constexpr qint64 PolishedLocationTable = 0x1C8100;

inline constexpr int PolishedFirstKantoArea = 0x44;
inline constexpr int PolishedFirstOrangeArea = 0x82;

// The region's map: 20 x 18 cells, a tile in bits 0-5 and its X and Y flips in bits 6 and 7.
QByteArray PolishedDemoMap(int region);
// The cell each area of the hack's list shows on its region's map.
QList<QPoint> PolishedDemoCells();
// The name the demo gives each area.
QString PolishedDemoAreaName(int item);

// Writes the town map's maps, locations, names and code, and its graphics.
void PutPolishedTownMap(QByteArray &rom);

}  // namespace zol
