#pragma once
// Why a disassembly's town map sources cannot be read or written: a kind, the file and line it
// is about, and the numbers and text its sentence names. wording/sources_reasons.h words it.

#include "rom/file_io.h"

#include <QList>
#include <QString>
#include <optional>

namespace zol {

enum class SourcesProblemKind {
    FileFailed,       // `fileError` says why
    LabelMissing,         // text: the label no file reached from the root holds
    LabelTwice,           // text: the label, found again on this line
    ReferenceMissing,     // text: the label no INCLUDE or INCBIN follows
    MapWrongSize,         // numbers: the file's size, the size a map takes
    MapNotEnded,          // numbers: the offset of the first $FF, or of the last byte
    ConstantMissing,      // text: the constant
    ConstantUncounted,    // no "const_def" comes before the constant's line
    LandmarkMacroMissing, // the table has no "landmark" line
    LandmarkUnreadable,   // the line's numbers or label cannot be read
    LandmarkOutOfRange,   // numbers: the byte X and Y the game would read
    LandmarkCountWrong,   // numbers: the table's lines, the landmarks the constants count
    KantoOutsideAreas,    // numbers: the first Kanto area, the area count
    NameCopyMissing,      // the name routine ("GetLandmarkName") has no "ld c, N" copy count
    StringMissing,        // text: the label no string line has
    CharmapMissing,       // no file reached holds a "charmap" line
    CharmapUnreadable,    // the "charmap" line names no text and byte
    CharacterUnknown,     // text: the character; numbers: its position in the text, from 1
    NameTooLong,          // numbers: the name's bytes with its end, the most the game copies
    PngUnreadable,        // text: libpng's own words
    PngShape,             // numbers: the width, height, colour type and bit depth
    PngPixelNotGrey,      // numbers: the pixel's x and y
    PaletteNameUnknown,   // text: the name
    PaletteCountWrong,    // numbers: the names read, the tiles the map needs
    ColourUnreadable,
    ColourOutOfRange,     // numbers: the channel's value
    ColourCountWrong,     // numbers: the colours read, the colours a set has
    ThreeRegionHack,      // the three-region hack's sources, whose layout is its own
    ChangedOnDisk,        // the file changed since it was read
};

struct SourcesProblem {
    SourcesProblemKind kind;
    // The file, as the tree names it from its root ("data/maps/landmarks.asm").
    QString file = {};
    // From 1; 0 when the problem is about the whole file.
    int line = 0;
    QList<qint64> numbers = {};
    QString text = {};
    std::optional<FileError> fileError = {};

    bool operator==(const SourcesProblem &) const = default;
};

}  // namespace zol
