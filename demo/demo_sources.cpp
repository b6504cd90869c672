#include "demo/demo_sources.h"

#include "editor/image_tiles.h"
#include "rom/area_text.h"
#include "rom/code_pattern.h"
#include "rom/rom_file.h"
#include "rom/rom_image.h"
#include "rom/sources/png_tiles.h"

#include <QDir>

namespace zol {

namespace {

constexpr char PaletteNames[PaletteCount][9] = {"BORDER", "EARTH", "MOUNTAIN", "CITY", "POI", "POI_MTN"};
constexpr int PalettesPerLine = 8;

QByteArray Utf8(const QString &text)
{
    return text.toUtf8();
}

std::map<quint8, QString> DemoCharmap(Language language, SourceSyntax syntax)
{
    std::map<quint8, QString> charmap;
    QStringList seen;
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const quint8 one[] = {quint8(byte)};
        const QString text = StoredNameText(one, NameText(language));
        if (text.isEmpty() || (text == QStringLiteral("?") && byte != QuestionMark) || seen.contains(text))
            continue;
        seen.append(text);
        charmap[quint8(byte)] = text;
    }
    charmap[BreakableSpace] = syntax == SourceSyntax::Modern ? QStringLiteral("<BSP>") : QStringLiteral("¯");
    charmap[WordBreak] = QStringLiteral("<WBR>");
    charmap[NameEnd] = QStringLiteral("@");
    return charmap;
}

QByteArray Hex(int byte)
{
    return '$' + QByteArray::number(byte, 16).rightJustified(2, '0');
}

QByteArray Padded(const QByteArray &text, int width)
{
    return text.leftJustified(width, ' ');
}

QByteArray EquLine(SourceSyntax syntax, const char *name)
{
    return (syntax == SourceSyntax::Modern ? QByteArray("DEF ") : QByteArray()) + name + " EQU const_value\n";
}

QByteArray MacroLine(SourceSyntax syntax, const char *name)
{
    return syntax == SourceSyntax::Modern ? QByteArray("MACRO ") + name + '\n' : QByteArray(name) + ": MACRO\n";
}

QByteArray CharmapFile(const DemoTownMap &map)
{
    QByteArray text = "; The demo's characters.\n";
    for (const auto &[byte, spelling] : map.charmap)
        text += "\tcharmap " + Padded('"' + Utf8(spelling) + "\",", 10) + ' ' + Hex(byte) + '\n';
    return text + "\n\tnewcharmap other\n\tcharmap \"@\", $ff\n";
}

QByteArray LandmarkConstants(const DemoTownMap &map, SourceSyntax syntax)
{
    QByteArray text = "; The demo's landmarks.\n\tconst_def\n";
    for (size_t entry = 0; entry < map.locations.size(); ++entry) {
        if (int(entry) == map.firstKantoArea)
            text += '\n' + EquLine(syntax, "KANTO_LANDMARK");
        text += "\tconst LANDMARK_DEMO_" + QByteArray::number(qulonglong(entry)) + '\n';
    }
    return text + EquLine(syntax, "NUM_LANDMARKS");
}

QByteArray NameLabel(size_t entry)
{
    return "DemoArea" + QByteArray::number(qulonglong(entry)) + "Name";
}

QByteArray LandmarksFile(const DemoTownMap &map, SourceSyntax syntax)
{
    QByteArray text = MacroLine(syntax, "landmark") + "; x, y, name\n\tdb \\1 + 8, \\2 + 16\n\tdw \\3\nENDM\n\n";
    text += "Landmarks:\n";
    for (size_t entry = 0; entry < map.locations.size(); ++entry) {
        const auto [x, y] = map.locations[entry];
        const bool bytes = syntax == SourceSyntax::Old && entry == 0;
        const QByteArray numbers = QByteArray::number(bytes ? x : x - 8).rightJustified(4) + ',' +
                                   QByteArray::number(bytes ? y : y - 16).rightJustified(4) + ", ";
        text += (bytes ? "\tdbbw    " : "\tlandmark") + numbers + NameLabel(entry) + '\n';
    }
    text += '\n';
    for (size_t entry = 0; entry < map.names.size(); ++entry) {
        QByteArray spelt;
        for (const char byte : map.names[entry])
            spelt += Utf8(map.charmap.at(quint8(byte)));
        text += Padded(NameLabel(entry) + ':', 20) + " db \"" + spelt + "@\"\n";
    }
    return text;
}

QByteArray NameRoutineFile(const DemoTownMap &map)
{
    return "GetLandmarkName::\n\tld de, wStringBuffer1\n\tld c, " + QByteArray::number(map.nameLength) +
           "\n.copy\n\tld a, [hli]\n\tld [de], a\n\tinc de\n\tdec c\n\tjr nz, .copy\n\tret\n";
}

QByteArray PaletteMapFile(const DemoTownMap &map)
{
    QByteArray text = "\tconst_def\n";
    for (int palette = 0; palette < PaletteCount; ++palette)
        text += "\tconst PAL_TOWNMAP_" + QByteArray(PaletteNames[palette]) + '\n';
    text += "\nMACRO townmappals\n\trept _NARG / 2\n\t\tdn PAL_TOWNMAP_\\2, PAL_TOWNMAP_\\1\n\t\tshift 2\n\tendr\nENDM\n\n";
    for (size_t tile = 0; tile < map.palettes.size(); tile += PalettesPerLine) {
        QByteArray line = "\ttownmappals ";
        for (size_t i = tile; i < std::min(tile + PalettesPerLine, map.palettes.size()); ++i) {
            const QByteArray name = PaletteNames[map.palettes[i]];
            line += i + 1 == std::min(tile + PalettesPerLine, map.palettes.size()) ? name : Padded(name + ',', 10);
        }
        text += line + '\n';
    }
    return text;
}

QByteArray PalFile(const std::vector<std::array<quint16, 4>> &set)
{
    QByteArray text;
    for (size_t palette = 0; palette < set.size(); ++palette) {
        text += "; " + QByteArray(PaletteNames[palette]).toLower() + '\n';
        for (const quint16 word : set[palette]) {
            const auto channel = [&](int shift) { return QByteArray::number(word >> shift & 0x1F).rightJustified(2, '0'); };
            text += "\tRGB " + channel(0) + ", " + channel(5) + ", " + channel(10) + '\n';
        }
    }
    return text;
}

QByteArray ColoursFile(const DemoTownMap &map)
{
    if (map.colourSets.size() == 1)
        return "PokegearPals:\nINCLUDE \"gfx/pokegear/pokegear.pal\"\n";
    return "MalePokegearPals:\nINCLUDE \"gfx/pokegear/pokegear.pal\"\n\n"
           "FemalePokegearPals:\nINCLUDE \"gfx/pokegear/pokegear_f.pal\"\n";
}

}  // namespace

DemoTownMap DemoTownMapOf(const DemoOptions &options, SourceSyntax syntax)
{
    const QByteArray bytes = MakeDemoRom(options);
    const std::span<const quint8> image(reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size()));
    const RomImage rom(QString(), bytes, std::get<ImageLayout>(LayoutOf(image)));
    DemoTownMap map;
    for (const int region : {Johto, Kanto})
        map.maps[region] = bytes.mid(MapOffset(rom, region), MapBytes);
    for (int item = 0; item < AreaCount(rom); ++item) {
        const qint64 entry = LocationEntryOffset(rom, item);
        map.locations.emplace_back(quint8(bytes[entry]), quint8(bytes[entry + 1]));
        const qint64 name = *PointerAt(image, entry + NamePointerInEntry);
        map.names.push_back(bytes.mid(name, bytes.indexOf(char(NameEnd), name) - name));
    }
    map.firstKantoArea = RegionOf(rom, Kanto).firstArea;
    map.nameLength = rom.tables().nameLength;
    const MapGraphics graphics = std::get<MapGraphics>(ReadMapGraphics(image));
    for (int tile = 0; tile < graphics.tileCount; ++tile)
        map.tiles.push_back(DecodeTile(std::span<const quint8, TileBytes>(graphics.tileData.data() + tile * TileBytes, TileBytes)));
    for (int tile = 0; tile < graphics.paletteThreshold; ++tile)
        map.palettes.push_back(TilePalette(graphics.paletteMap, tile, graphics.paletteThreshold));
    for (const ColourSet &set : graphics.colourSets)
        map.colourSets.emplace_back(set.begin(), set.end());
    map.charmap = DemoCharmap(options.language, syntax);
    return map;
}

std::map<QString, QByteArray> DemoSourceFiles(const DemoOptions &options, SourceSyntax syntax)
{
    const DemoTownMap map = DemoTownMapOf(options, syntax);
    const bool modern = syntax == SourceSyntax::Modern;
    const QString charmap = modern ? QStringLiteral("constants/charmap.asm") : QStringLiteral("charmap.asm");
    std::map<QString, QByteArray> files;
    files[QStringLiteral("constants.asm")] = "INCLUDE \"" + Utf8(charmap) + "\"\nINCLUDE \"constants/landmark_constants.asm\"\n";
    files[QStringLiteral("main.asm")] = "INCLUDE \"constants.asm\"\n\nSECTION \"Town map\", ROMX\n\n"
                                        "INCLUDE \"engine/pokegear/town_map.asm\"\nINCLUDE \"engine/gfx/colours.asm\"\n"
                                        "INCLUDE \"engine/overworld/landmarks.asm\"\n"
                                        "INCLUDE \"data/maps/landmarks.asm\"\nINCLUDE \"gfx/town_map_gfx.asm\"\n";
    files[charmap] = CharmapFile(map);
    files[QStringLiteral("constants/landmark_constants.asm")] = LandmarkConstants(map, syntax);
    files[QStringLiteral("engine/pokegear/town_map.asm")] =
        "TownMapPals:\n\tret\n\n.PalMap:\nINCLUDE \"gfx/pokegear/town_map_palette_map.asm\"\n\n"
        "JohtoMap:\nINCBIN \"gfx/pokegear/johto.bin\"\n\nKantoMap:\nINCBIN \"gfx/pokegear/kanto.bin\"\n";
    files[QStringLiteral("engine/gfx/colours.asm")] = ColoursFile(map);
    files[QStringLiteral("engine/overworld/landmarks.asm")] = NameRoutineFile(map);
    files[QStringLiteral("data/maps/landmarks.asm")] = LandmarksFile(map, syntax);
    files[QStringLiteral("gfx/town_map_gfx.asm")] = "TownMapGFX:\nINCBIN \"gfx/pokegear/town_map.2bpp.lz\"\n";
    files[QStringLiteral("gfx/pokegear/town_map_palette_map.asm")] = PaletteMapFile(map);
    files[QStringLiteral("gfx/pokegear/johto.bin")] = map.maps[Johto] + char(MapEndByte);
    files[QStringLiteral("gfx/pokegear/kanto.bin")] = map.maps[Kanto] + char(MapEndByte);
    files[QStringLiteral("gfx/pokegear/town_map.png")] = EncodeTileSheet(map.tiles);
    files[QStringLiteral("gfx/pokegear/pokegear.pal")] = PalFile(map.colourSets[0]);
    if (map.colourSets.size() > 1)
        files[QStringLiteral("gfx/pokegear/pokegear_f.pal")] = PalFile(map.colourSets[1]);
    return files;
}

std::optional<FileError> WriteDemoSources(const QString &dir, const DemoOptions &options, SourceSyntax syntax)
{
    const QDir root(dir);
    for (const auto &[file, bytes] : DemoSourceFiles(options, syntax)) {
        const QString path = root.filePath(file);
        QDir().mkpath(QFileInfo(path).path());
        if (auto error = WriteFileAtomically(path, bytes))
            return error;
    }
    return std::nullopt;
}

}  // namespace zol
