#pragma once
// What a disassembly's sources hold of the town map, read through the lines that name each
// file: the two region maps, the landmarks with their names, the first Kanto area, and the
// graphics (tiles, palette map, colour sets). Each value keeps the file and line it came from,
// and each file the bytes it held, so that an edit rewrites only its own line.

#include "rom/disk_copy.h"
#include "rom/layout.h"
#include "rom/sources/charmap.h"
#include "rom/sources/source_tree.h"
#include "rom/sources/sources_problem.h"
#include "rom/tile_2bpp.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace zol {

// A file the town map's data is read from, as read.
struct SourceFile {
    QByteArray bytes;
    DiskCopy copy;
};

// A region's map: its 360 cells, in the .bin file the INCBIN after its label names.
struct MapSource {
    QByteArray cells;
    QString file;
};

// One entry of the Landmarks table.
struct LandmarkSource {
    // In source units: the image's bytes are x + 8 and y + 16.
    int x = 0;
    int y = 0;
    QByteArray label;
    // The name as the editor shows it (breaks as ¯ and ·), and its bytes with their $50 end.
    QString name;
    QByteArray nameBytes;
    SourcePlace line;
    SourcePlace stringLine;
    // The old syntax's "dbbw" line for entry 0 writes the image's bytes themselves.
    bool writesBytes = false;

    int byteX() const { return x + SpriteXOffset; }
    int byteY() const { return y + SpriteYOffset; }
};

// A tile sheet's PNG as the file stores it.
struct PngShape {
    int width = 0;
    int height = 0;
    int colourType = 0;
    int bitDepth = 0;
    bool operator==(const PngShape &) const = default;
};

// The town map's graphics in the sources.
struct GraphicsSources {
    // The tiles of "town_map.png", 16 a row, each pixel's colour index 3 − its grey level.
    std::vector<TileShades> tiles;
    QString tilesFile;
    PngShape shape;
    // The palette number of each tile, with its "townmappals" line.
    std::vector<int> palettes;
    std::vector<SourcePlace> paletteLines;
    // The palettes' names, by number, as the "const" lines above define them.
    std::vector<QByteArray> paletteNames;
    // Each set's palettes of four colours, each channel 0 to 31, and their RGB lines.
    struct Colour {
        int red = 0, green = 0, blue = 0;
        SourcePlace line;
        bool operator==(const Colour &) const = default;
    };
    using ColourPalette = std::array<Colour, 4>;
    std::vector<std::vector<ColourPalette>> colourSets;
    std::vector<QString> colourFiles;
};

struct TownMapSources {
    QString root;
    std::array<MapSource, 2> maps;
    std::vector<LandmarkSource> landmarks;
    QString landmarksFile;
    int firstKantoArea = 0;
    // The most bytes the game's name routine copies, the name's end included.
    int nameLength = 0;
    Charmap charmap;
    // Nothing, with the reason, when only the graphics cannot be read.
    std::variant<GraphicsSources, SourcesProblem> graphics = SourcesProblem{SourcesProblemKind::LabelMissing};
    // Every file a value was read from, by its name from the root.
    std::map<QString, SourceFile> files;
};

// Reads the town map's sources of the tree at root, or why they cannot be edited.
std::variant<TownMapSources, SourcesProblem> ReadTownMapSources(const QString &root);

// A colour's 15-bit word as the game stores it, red in its low bits.
quint16 ColourWord(const GraphicsSources::Colour &colour);

}  // namespace zol
