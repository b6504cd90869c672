#include "demo/demo_rom.h"

#include "demo/demo_locations.h"
#include "demo/demo_maps.h"
#include "editor/locations.h"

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
        const TMapLoc location = CellCentreLocation(cells[item].x(), cells[item].y());
        rom[offset] = char(location.XPos);
        rom[offset + 1] = char(location.YPos);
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
    return rom;
}

}  // namespace zol
