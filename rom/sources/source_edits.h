#pragma once
// Edits of a disassembly's town map, turned into each changed file's new bytes: a moved
// landmark rewrites its line's two numbers, a rename its string, a palette one name of its
// "townmappals" line, a colour its RGB line, a painted cell one byte of its .bin, a drawn
// pixel that pixel of the PNG. Every other byte of every file stays as read.

#include "rom/sources/town_map_sources.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace zol {

class SourceEdits {
public:
    explicit SourceEdits(const TownMapSources &sources) : sources_(sources) {}

    void setCell(int region, int cell, quint8 tile);
    // In source units, as LandmarkSource holds them.
    void setLocation(int entry, int x, int y);
    // The name, written with ¯ and · for its breaks, spelt as the tree spells them into the
    // string of the entry's label (so of every entry sharing it). Refused, naming the string's
    // line, with a character the tree's charmap lacks or longer than the game's name routine copies.
    std::optional<SourcesProblem> rename(int entry, const QString &name);
    // The graphics' edits, once they were read.
    void setTiles(std::vector<TileShades> tiles);
    void setPalette(int tile, int palette);
    void setColour(int set, int palette, int index, int red, int green, int blue);

    // The new bytes of each file that differs from what was read, by name from the root.
    std::variant<std::map<QString, QByteArray>, SourcesProblem> changedFiles() const;

private:
    QByteArray &line(const SourcePlace &place);

    const TownMapSources &sources_;
    // The lines rewritten, by file and number.
    std::map<QString, std::map<int, QByteArray>> lines_;
    std::map<QString, QByteArray> maps_;
    std::optional<std::vector<TileShades>> tiles_;
};

// A line with one argument replaced. A number keeps its column, right-aligned in the blanks
// before it; a name keeps the next argument's column, taking or giving the blanks after it.
enum class ArgumentAlign { Right, Left };
QByteArray WithArgument(const QByteArray &line, int index, const QByteArray &text, ArgumentAlign align);
// A channel as its line writes them: as wide as the old one, with leading zeros ("07") on a
// line that writes them.
QByteArray NumberLike(int value, const QByteArray &old, bool zeroPadded);

}  // namespace zol
