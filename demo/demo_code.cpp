#include "demo/demo_code.h"

#include "demo/code_bytes.h"

namespace zol {

namespace {

// ld de, Johto; jr +3; ld de, Kanto; ld hl, buffer; then copy bytes until $FF.
QByteArray MapCopyCode(const DemoTableOffsets &tables)
{
    return Bytes({0x11}) + Pointer(tables.johtoMap) + Bytes({0x18, 0x03, 0x11}) + Pointer(tables.kantoMap) +
           Bytes({0x21, 0x00, 0xC0, 0x1A, 0xFE, 0xFF, 0xC8, 0x1A, 0x22, 0x13, 0x18, 0xF7});
}

// hl = entry 0 + 4 × area; e, d = x, y.
QByteArray CoordinatesCode(qint64 table)
{
    return Bytes({0xE5, 0x6B, 0x26, 0x00, 0x29, 0x29, 0x11}) + Pointer(table) +
           Bytes({0x19, 0x2A, 0x5F, 0x56, 0xE1, 0xC9});
}

// hl = the name pointer of the area's entry; then copy at most DemoNameLength bytes.
QByteArray NameCode(qint64 table)
{
    return Bytes({0xE5, 0xD5, 0xC5, 0x6B, 0x26, 0x00, 0x29, 0x29, 0x11}) + Pointer(table + NamePointerInEntry) +
           Bytes({0x19, 0x2A, 0x66, 0x6F, 0x11, 0x00, 0xC0, 0x0E, DemoNameLength});
}

// ld a, [flags]; bit 6, a; jr z, +5; ld d, last; ld e, first; ret.
QByteArray KantoLimitsCode(const DemoTableOffsets &tables)
{
    return Bytes({0xFA, 0x00, 0xD0, 0xCB, 0x77, 0x28, 0x05, 0x16, tables.lastKantoArea, 0x1E, tables.firstKantoArea,
                  0xC9});
}

// The limits routine lies after the map routine, in the same bank.
constexpr qint64 KantoLimitsCodeAfterMapCode = 0x40;

}  // namespace

void PutTownMapCode(QByteArray &rom, const DemoTableOffsets &tables)
{
    const QByteArray maps = MapCopyCode(tables);
    rom.replace(DemoMapCodeOffset, maps.size(), maps);
    const QByteArray limits = KantoLimitsCode(tables);
    rom.replace(DemoMapCodeOffset + KantoLimitsCodeAfterMapCode, limits.size(), limits);
    const QByteArray coordinates = CoordinatesCode(tables.locationTable);
    const QByteArray names = NameCode(tables.locationTable);
    const qint64 at = tables.locationTable - LocationCodeBeforeTable;
    rom.replace(at, coordinates.size(), coordinates);
    rom.replace(at + coordinates.size(), names.size(), names);
}

}  // namespace zol
