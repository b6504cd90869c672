#pragma once
// A demo disassembly folder: the town map's source files of a tree built as the public
// disassemblies build theirs, holding the demo image's maps, locations, names, tiles,
// palette map and colours, so that a folder and its image can be compared.

#include "demo/demo_rom.h"
#include "rom/file_io.h"
#include "rom/tile_2bpp.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace zol {

// rgbds 1.x ("MACRO landmark", "DEF ... EQU") or 0.3 to 0.5 ("landmark: MACRO", "EQU", a "dbbw"
// line for entry 0, the charmap at the root spelling the breakable space "¯").
enum class SourceSyntax { Modern, Old };

// The town map's values as the demo image holds them.
struct DemoTownMap {
    QByteArray maps[2];
    // Each entry's x and y bytes, and its name's bytes up to their $50.
    std::vector<std::pair<int, int>> locations;
    std::vector<QByteArray> names;
    int firstKantoArea = 0;
    // The most bytes the name routine copies.
    int nameLength = 0;
    std::vector<TileShades> tiles;
    std::vector<int> palettes;
    // Each set's palettes' 15-bit colour words.
    std::vector<std::vector<std::array<quint16, 4>>> colourSets;
    // The charmap the names are spelt in: each byte's text.
    std::map<quint8, QString> charmap;
};
DemoTownMap DemoTownMapOf(const DemoOptions &options, SourceSyntax syntax);

// The folder's files, by name from its root.
std::map<QString, QByteArray> DemoSourceFiles(const DemoOptions &options, SourceSyntax syntax);
// Writes them under dir, each replaced only once completely written.
std::optional<FileError> WriteDemoSources(const QString &dir, const DemoOptions &options, SourceSyntax syntax);

}  // namespace zol
