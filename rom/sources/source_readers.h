#pragma once
// The readers of the town map's source files, each over a file's bytes: the Landmarks table
// and its strings, the "townmappals" palette map, the RGB lines of a .pal file.

#include "rom/sources/source_tree.h"
#include "rom/sources/sources_problem.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <variant>
#include <vector>

namespace zol {

// One line of the Landmarks table, its numbers as written.
struct LandmarkLine {
    int line = 0;
    int x = 0;
    int y = 0;
    QByteArray label;
    // A "dbbw" line, which writes the image's bytes rather than source units.
    bool writesBytes = false;
};

// The table's lines from its label up to the next global label, other lines between them
// passed over; and every string line of the file, "Label: db "TEXT@"", by label: its line and
// where its text lies, the "@" left out. A line that calls the macro without readable numbers
// is refused. The strings' labels are views into the file's bytes.
struct StringLine {
    int line = 0;
    ByteSpan text;
};
struct LandmarkTable {
    QList<LandmarkLine> lines;
    QHash<QByteArrayView, StringLine> strings;
};
std::variant<LandmarkTable, SourcesProblem> ReadLandmarkTable(const QByteArray &bytes, const QList<SourceLine> &lines,
                                                              const QString &file, int labelLine);

// The "townmappals" lines from `fromLine`: each name, in order, as the palette number the
// "const" lines above give it, with the line it is on.
struct PaletteMapLines {
    std::vector<int> palettes;
    std::vector<int> lines;
    // The names by palette number, the common prefix of the constants left out ("EARTH").
    std::vector<QByteArray> names;
};
std::variant<PaletteMapLines, SourcesProblem> ReadPaletteMapLines(const QByteArray &bytes, const QString &file);

// Every colour of the RGB lines, in order: its three channels and its line.
struct ColourLine {
    int line = 0;
    int channels[3] = {};
};
std::variant<QList<ColourLine>, SourcesProblem> ReadColourLines(const QByteArray &bytes, const QString &file);

// The count of the first "ld c, N" line of the code from a label on, before the next global
// label: how many bytes the game's name routine copies.
std::optional<int> CopyCountAfter(const QByteArray &bytes, const QList<SourceLine> &lines, int label);

// The number of "const" lines between the "const_def" before a line and that line: the value
// of "const_value" there.
std::optional<int> ConstValueAt(const QByteArray &bytes, const QList<SourceLine> &lines, int line);

}  // namespace zol
