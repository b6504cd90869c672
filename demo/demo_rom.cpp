#include "demo/demo_rom.h"

#include "demo/demo_graphics.h"
#include "demo/demo_locations.h"
#include "demo/demo_maps.h"

namespace zol {

namespace {

constexpr qint64 TitleOffset = 0x134;
constexpr char Title[] = "ZOL DEMO";
constexpr char MapEnd = char(0xFF);
constexpr char Filler = 0x00;

// The area-name pointers are never followed by the editor; they only need to look like
// addresses in a switchable bank.
constexpr int NamePointerBase = 0x4000;
constexpr int NamePointerStep = 8;

// A location counts in sprite coordinates: 8 across and 16 down from the screen pixel,
// and the map is drawn at twice that scale; these put the location at the cell's centre.
quint8 LocationX(int column) { return quint8(8 * column + 12); }
quint8 LocationY(int row) { return quint8(8 * row + 20); }

void PutMap(QByteArray &rom, qint32 offset, Region region)
{
    rom.replace(offset, MapBytes, DemoMap(region));
    rom[offset + MapBytes] = MapEnd;
}

void PutLocations(QByteArray &rom, Version version)
{
    const QList<QPoint> cells = DemoLocationCells(version);
    for (int item = 0; item < cells.size(); ++item) {
        const qint32 offset = LocationEntryOffset(version, item);
        const int pointer = NamePointerBase + item * NamePointerStep;
        rom[offset] = char(LocationX(cells[item].x()));
        rom[offset + 1] = char(LocationY(cells[item].y()));
        rom[offset + 2] = char(pointer & 0xFF);
        rom[offset + 3] = char(pointer >> 8);
    }
}

}  // namespace

QByteArray MakeDemoRom(Version version)
{
    QByteArray rom(DemoRomSize, Filler);
    rom.replace(TitleOffset, qsizetype(sizeof Title) - 1, Title);
    rom[VersionByteOffset] = VersionByte(version);
    PutMap(rom, MapOffset(version, Johto), Johto);
    PutMap(rom, MapOffset(version, Kanto), Kanto);
    PutLocations(rom, version);
    PutDemoGraphics(rom, version);
    return rom;
}

}  // namespace zol
