#include "demo/demo_polished.h"

#include "demo/code_bytes.h"
#include "demo/demo_code.h"
#include "demo/demo_maps.h"
#include "demo/demo_polished_graphics.h"
#include "editor/map_transform.h"
#include "rom/area_text.h"
#include "rom/layout.h"
#include "rom/polished_maps.h"
#include "rom/town_tiles.h"

namespace zol {

namespace {

constexpr int Orange = 2;
constexpr quint8 FlipX = 0x40, FlipY = 0x80;
constexpr quint8 TileBits = 0x3F;
// The end bytes left after the first name, so that a longer name fits once the pool is repacked.
constexpr int NameRoom = 32;

qint64 MapOffset(int region)
{
    return PolishedJohtoMap + qint64(region) * (MapBytes + 1);
}

// ld de, Johto; jr CopyLoop — then, 5 bytes on, ld de, Orange; call CopyLoop; ret — and
// 0x32 bytes after Johto's: ld de, Kanto; CopyLoop: ld hl, buffer; copy the tile bits of
// each byte until $FF.
void PutFillCode(QByteArray &rom)
{
    const qint64 kanto = PolishedFillCode + 0x32;
    const QByteArray johto = Bytes({0x11}) + Pointer(MapOffset(Johto)) + Bytes({0x18, 0x30});
    const QByteArray orange = Bytes({0x11}) + Pointer(MapOffset(Orange)) + Bytes({0xCD}) + Pointer(kanto + 3) + Bytes({0xC9});
    const QByteArray kantoFill = Bytes({0x11}) + Pointer(MapOffset(Kanto)) +
                                 Bytes({0x21, 0x00, 0xC4, 0x1A, 0xFE, 0xFF, 0xC8, 0x1A, 0xE6, 0x3F, 0x22, 0x13, 0x18, 0xF5});
    rom.replace(PolishedFillCode, johto.size(), johto);
    rom.replace(PolishedFillCode + johto.size(), orange.size(), orange);
    rom.replace(kanto, kantoFill.size(), kantoFill);
}

// Each region's entry loads its map, then every cell's flips go to the attribute map.
void PutFlipCode(QByteArray &rom)
{
    const QByteArray code = Bytes({0x11}) + Pointer(MapOffset(Johto)) + Bytes({0x18, 0x08, 0x11}) +
                            Pointer(MapOffset(Kanto)) + Bytes({0x18, 0x03, 0x11}) + Pointer(MapOffset(Orange)) +
                            Bytes({0x21, 0x00, 0xCC, 0x01, 0x68, 0x01, 0x1A, 0xE6, 0xC0, 0xCB, 0x3F, 0xB6, 0x22, 0x13,
                                   0x0B, 0x78, 0xB1, 0x20, 0xF3, 0xC9});
    rom.replace(PolishedFlipCode, code.size(), code);
}

// call GetWorldMapLocation; ld a, [landmark]; cp first Orange; jp nc; cp first Kanto; jp nc; jp Johto.
void PutRegionChoiceCode(QByteArray &rom)
{
    const QByteArray code = Bytes({0xCD, 0x00, 0x40, 0xFA, 0x00, 0xD0, 0xFE, PolishedFirstOrangeArea, 0xD2, 0x00, 0x41,
                                   0xFE, PolishedFirstKantoArea, 0xD2, 0x00, 0x42, 0xC3, 0x00, 0x43});
    rom.replace(PolishedRegionChoiceCode, code.size(), code);
}

// The coordinates routine and the name routine that copies 23 bytes, before the table.
void PutLocationCode(QByteArray &rom)
{
    const QByteArray coordinates = Bytes({0xE5, 0x6B, 0x26, 0x00, 0x29, 0x29, 0x11}) + Pointer(PolishedLocationTable) +
                                   Bytes({0x19, 0x2A, 0x5F, 0x56, 0xE1, 0xC9});
    const QByteArray names = Bytes({0xE5, 0xD5, 0xC5, 0x6B, 0x26, 0x00, 0x29, 0x29, 0x11}) +
                             Pointer(PolishedLocationTable + NamePointerInEntry) +
                             Bytes({0x19, 0x2A, 0x66, 0x6F, 0x11, 0x00, 0xD0, 0x0E, PolishedNameLength, 0x2A, 0x12, 0x13,
                                    0x0D, 0x20, 0xFA, 0xC3, 0x00, 0x40});
    const qint64 at = PolishedLocationTable - LocationCodeBeforeTable;
    rom.replace(at, coordinates.size(), coordinates);
    rom.replace(at + coordinates.size(), names.size(), names);
}

bool ShowsAPlace(quint8 tile)
{
    using namespace tiles;
    for (const quint8 place : {Town, Road, SightOnRoad, SightOnMountain, SightOnSea, SightOnLand, SeaRouteAcross,
                               SeaRouteDown, SeaRouteDot})
        if (tile == place)
            return true;
    return false;
}

// The areas of one region, spread evenly over the cells of its map that show a place.
QList<QPoint> PlaceAreas(int region, int areas)
{
    const QByteArray map = PolishedDemoMap(region);
    QList<QPoint> cells;
    for (int cell = 0; cell < MapBytes; ++cell)
        if (ShowsAPlace(quint8(map[cell]) & TileBits))
            cells.append(QPoint(cell % MapColumns, cell / MapColumns));
    QList<QPoint> placed;
    for (int area = 0; area < areas; ++area)
        placed.append(cells[area * cells.size() / areas]);
    return placed;
}

void PutLocations(QByteArray &rom)
{
    const QList<QPoint> cells = PolishedDemoCells();
    qint64 name = PolishedLocationTable + qint64(cells.size()) * LocationEntryBytes;
    for (int item = 0; item < cells.size(); ++item) {
        const qint64 entry = PolishedLocationTable + qint64(item) * LocationEntryBytes;
        const TMapLoc location = CellCentreLocation(cells[item].x(), cells[item].y());
        const QByteArray bytes = Bytes({location.XPos, location.YPos}) + Pointer(name);
        rom.replace(entry, bytes.size(), bytes);
        const QByteArray stored = EncodeAreaName(PolishedDemoAreaName(item), {Language::English, NameCharset::Polished});
        rom.replace(name, stored.size(), stored);
        name += stored.size();
        if (item == 0) {
            rom.replace(name, NameRoom, QByteArray(NameRoom, char(stored.back())));
            name += NameRoom;
        }
    }
}

}  // namespace

// Johto's name box flipped upside down twice over, Kanto's sea routes flipped, and the Orange
// Islands Kanto's map mirrored, each cell flipped across.
QByteArray PolishedDemoMap(int region)
{
    if (region == Orange) {
        const QByteArray kanto = DemoMap(Kanto);
        QByteArray map(MapBytes, '\0');
        for (int row = 0; row < MapRows; ++row)
            for (int column = 0; column < MapColumns; ++column)
                map[row * MapColumns + column] = char(quint8(kanto[row * MapColumns + MapColumns - 1 - column]) | FlipX);
        return map;
    }
    QByteArray map = DemoMap(region);
    for (char &cell : map) {
        const quint8 tile = quint8(cell);
        if (region == Kanto && (tile == tiles::SeaRouteAcross || tile == tiles::SeaRouteDown))
            cell = char(tile | FlipY);
        else if (region == Johto && (tile == tiles::NameBoxLeft || tile == tiles::NameBoxRight))
            cell = char(tile | FlipX | FlipY);
    }
    return map;
}

QList<QPoint> PolishedDemoCells()
{
    return PlaceAreas(Johto, PolishedFirstKantoArea) +
           PlaceAreas(Kanto, PolishedFirstOrangeArea - PolishedFirstKantoArea) +
           PlaceAreas(Orange, PolishedAreaCount - PolishedFirstOrangeArea);
}

QString PolishedDemoAreaName(int item)
{
    if (item >= PolishedFirstOrangeArea)
        return QStringLiteral("Orange Isle %1").arg(item);
    if (item >= PolishedFirstKantoArea)
        return QStringLiteral("Kanto's Route %1").arg(item);
    return QStringLiteral("Johto Café %1").arg(item);
}

void PutPolishedTownMap(QByteArray &rom)
{
    for (int region = 0; region < PolishedRegionCount; ++region) {
        const QByteArray map = PolishedDemoMap(region);
        rom.replace(MapOffset(region), MapBytes, map);
        rom[MapOffset(region) + MapBytes] = char(MapEndByte);
    }
    PutFillCode(rom);
    PutFlipCode(rom);
    PutRegionChoiceCode(rom);
    PutLocationCode(rom);
    PutLocations(rom);
    PutPolishedGraphics(rom);
}

}  // namespace zol
