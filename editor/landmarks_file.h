#pragma once
// A disassembly's landmarks file: the lines "landmark X, Y, Name" that hold, in entry order,
// the location of each entry of the image's location table, in the sources' own units, and
// the lines "Name: db "NEW<BSP>BARK@"" that hold the names they refer to.

#include "editor/locations.h"
#include "rom/name_pool.h"
#include "rom/file_io.h"
#include "rom/rom_image.h"

#include <QByteArray>
#include <QList>
#include <variant>

namespace zol {

class Document;

// The sources write a location as the byte minus its sprite offsets (SpriteXOffset, SpriteYOffset).

// One "landmark" line: its number in the file (from 1), its two numbers and where they stand.
struct Landmark {
    int line = 0;
    int x = 0;
    int y = 0;
    qsizetype xStart = 0, xLength = 0;
    qsizetype yStart = 0, yLength = 0;
    // The label of the name's string, as the line writes it; empty when it has none.
    QByteArray label;
};

// One name's string, "Label: db "TEXT@"": its line, its label and where its text stands
// between the quotes, the final "@" left out.
struct LandmarkString {
    int line = 0;
    QByteArray label;
    qsizetype textStart = 0, textLength = 0;
};

// The file's bytes as read and its "landmark" lines in file order.
struct LandmarksFile {
    QString path;
    QByteArray bytes;
    QList<Landmark> landmarks;
    QList<LandmarkString> strings;
};

// Reads the file and every "landmark" line in it; a line whose two numbers cannot be read is
// refused, naming it. The names' strings are found too; other lines (the macro, comments) are
// only carried along.
std::variant<LandmarksFile, FileError> ReadLandmarks(const QString &path);

// The location of every entry of the image's location table, in entry order.
QList<TMapLoc> EntryLocations(const RomImage &rom);

// Rewrites the file's numbers from the image's entries, and with `names` the strings of their
// names, changing only the numbers and strings that differ and keeping every other byte, and
// returns how many entries changed; a file none of whose entries changed is not written at
// all. Refuses a file whose count of lines is not the image's count of entries. The file is
// replaced only once completely written.
std::variant<int, FileError> ExportLocations(const RomImage &rom, const QString &path, bool names = false);
// Every line's location, in entry order, for the image's entries. Refuses, naming the line,
// a count that differs or a location outside 0 to 255.
std::variant<QList<TMapLoc>, FileError> ReadLandmarkLocations(const MapFormat &format, const QString &path);

// The image's names once each entry is renamed to its string in the file, the strings that
// differ checked as a rename checks them, and how many names that changes. Refuses, naming
// its line, a string the checks refuse. An entry whose label has no string keeps its name.
struct LandmarkNames {
    NamePool pool;
    int renamed = 0;
};
std::variant<LandmarkNames, FileError> ReadLandmarkNames(const Document &document, const QString &path);

}  // namespace zol
