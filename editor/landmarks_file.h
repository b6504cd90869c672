#pragma once
// A disassembly's landmarks file: the lines "landmark X, Y, Name" that hold, in entry order,
// the location of each entry of the image's location table, in the sources' own units.

#include "editor/locations.h"
#include "rom/file_io.h"
#include "rom/rom_image.h"

#include <QByteArray>
#include <QList>
#include <variant>

namespace zol {

// The sources write a location as the byte minus its sprite offsets (SpriteXOffset, SpriteYOffset).

// One "landmark" line: its number in the file (from 1), its two numbers and where they stand.
struct Landmark {
    int line = 0;
    int x = 0;
    int y = 0;
    qsizetype xStart = 0, xLength = 0;
    qsizetype yStart = 0, yLength = 0;
};

// The file's bytes as read and its "landmark" lines in file order.
struct LandmarksFile {
    QString path;
    QByteArray bytes;
    QList<Landmark> landmarks;
};

// Reads the file and every "landmark" line in it; a line whose two numbers cannot be read is
// refused, naming it. Other lines (the macro, comments, names) are only carried along.
std::variant<LandmarksFile, FileError> ReadLandmarks(const QString &path);

// The location of every entry of the image's location table, in entry order.
QList<TMapLoc> EntryLocations(const RomImage &rom);

// Rewrites the file's numbers from the image's entries, changing only the numbers that differ
// and keeping every other byte, and returns how many entries changed; a file none of whose
// entries changed is not written at all. Refuses a file whose count of lines is not the
// image's count of entries. The file is replaced only once completely written.
std::variant<int, FileError> ExportLocations(const RomImage &rom, const QString &path);
// Every line's location, in entry order, for the image's entries. Refuses, naming the line,
// a count that differs or a location outside 0 to 255.
std::variant<QList<TMapLoc>, FileError> ReadLandmarkLocations(const RomImage &rom, const QString &path);

}  // namespace zol
