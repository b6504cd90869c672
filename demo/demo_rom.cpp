#include "demo/demo_rom.h"

#include "demo/demo_code.h"
#include "demo/demo_graphics.h"
#include "demo/demo_locations.h"
#include "demo/demo_maps.h"
#include "demo/demo_polished.h"
#include "editor/area_names.h"
#include "editor/map_transform.h"
#include "rom/area_text.h"
#include "rom/cartridge_header.h"
#include "rom/code_pattern.h"

namespace zol {

namespace {

constexpr qint64 TitleOffset = 0x134;
constexpr char Title[] = "ZOL DEMO";
// The game code's first three letters; its last is the language's.
constexpr qint64 GameCodeOffset = 0x13F;
constexpr char GameCode[] = "ZOL";
constexpr char Filler = 0x00;

// Moved tables stay in their banks, away from the French games' offsets.
constexpr qint64 MovedJohtoMap = 0x92400;
constexpr qint64 MovedKantoMap = MovedJohtoMap + MapBytes + 1;
// Or's table starts its bank and Cristal's lies near the end of its own, so they move apart.
constexpr qint64 MovedTableShift = 0x1000;

DemoTableOffsets TableOffsets(const DemoOptions &options)
{
    const Version version = options.version;
    const qint64 table = KnownLocationEntryOffset(version, 0);
    // The Kanto cursor stops before the last area, the ship, as in the games.
    const int firstKanto = KnownFirstKantoArea(version), lastKanto = KnownAreaCount(version) - 2;
    if (!options.movedTables)
        return {KnownMapOffset(version, Johto), KnownMapOffset(version, Kanto), table, firstKanto, lastKanto};
    return {MovedJohtoMap, MovedKantoMap,
            version == Version::Cristal ? table - MovedTableShift : table + MovedTableShift, firstKanto, lastKanto};
}

void PutMap(QByteArray &rom, qint64 offset, int region)
{
    rom.replace(offset, MapBytes, DemoMap(region));
    rom[offset + MapBytes] = char(MapEndByte);
}

// The French names are the program's own list, cut to what the game copies.
QString StoredName(const DemoOptions &options, int item)
{
    if (options.language == Language::French)
        return AreaNames(options.version)[item].left(DemoNameLength - 1);
    return DemoAreaName(options.language, item);
}

// Each entry: x, y and a pointer to the area's name; the names follow the table.
void PutLocations(QByteArray &rom, const DemoOptions &options, qint64 table)
{
    const QList<QPoint> cells = DemoLocationCells(options.version);
    qint64 name = table + qint64(cells.size()) * LocationEntryBytes;
    for (int item = 0; item < cells.size(); ++item) {
        const qint64 entry = table + qint64(item) * LocationEntryBytes;
        const int pointer = int(name % BankSize) + BankWindowStart;
        const TMapLoc location = CellCentreLocation(cells[item].x(), cells[item].y());
        rom[entry] = char(location.XPos);
        rom[entry + 1] = char(location.YPos);
        rom[entry + NamePointerInEntry] = char(pointer & 0xFF);
        rom[entry + NamePointerInEntry + 1] = char(pointer >> 8);
        const QByteArray bytes = EncodeAreaName(StoredName(options, item), options.language);
        rom.replace(name, bytes.size(), bytes);
        name += bytes.size();
    }
}

}  // namespace

QString DemoAreaName(Language language, int item)
{
    switch (language) {
    case Language::German: return QStringLiteral("Straße %1").arg(item);
    case Language::Italian: return QStringLiteral("Città %1").arg(item);
    case Language::Spanish: return QStringLiteral("Área %1").arg(item);
    case Language::French:
    case Language::English:
    case Language::Other: break;
    }
    return QStringLiteral("Area %1's Gate").arg(item);
}

QByteArray MakeDemoRom(Version version)
{
    return MakeDemoRom(DemoOptions{version});
}

QByteArray MakeDemoRom(const DemoOptions &options)
{
    QByteArray rom(DemoRomSize, Filler);
    rom.replace(TitleOffset, qsizetype(sizeof Title) - 1, Title);
    rom[VersionByteOffset] = VersionByte(options.version);
    rom.replace(GameCodeOffset, qsizetype(sizeof GameCode) - 1, GameCode);
    rom[LanguageByteOffset] = LanguageByte(options.language);
    if (options.polished) {
        PutPolishedTownMap(rom);
        WriteGameBoyHeader(rom);
        return rom;
    }
    const DemoTableOffsets tables = TableOffsets(options);
    PutMap(rom, tables.johtoMap, Johto);
    PutMap(rom, tables.kantoMap, Kanto);
    PutLocations(rom, options, tables.locationTable);
    PutTownMapCode(rom, tables);
    PutDemoGraphics(rom, options.version, options.hackTiles);
    WriteGameBoyHeader(rom);
    return rom;
}

}  // namespace zol
