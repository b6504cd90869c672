#pragma once
// Where the fields of a BMP file's headers lie, in bytes from the start of the file. All are
// little-endian. The file header is followed by one of two picture headers: the 40-byte (or
// longer) information header, or the 12-byte OS/2 core header, with 16-bit sizes.

#include <QtGlobal>

namespace zol::bmp {

inline constexpr qsizetype PixelOffsetField = 10;
inline constexpr qsizetype HeaderSizeField = 14;

inline constexpr quint32 CoreHeaderSize = 12;
inline constexpr qsizetype CoreWidthField = 18, CoreHeightField = 20, CoreBitsField = 24, CoreHeaderEnd = 26;

inline constexpr quint32 InfoHeaderSize = 40;
inline constexpr qsizetype WidthField = 18, HeightField = 22, BitsField = 28, CompressionField = 30;
inline constexpr qsizetype InfoHeaderEnd = 34;  // as far as the fields the program reads go
inline constexpr qsizetype ColoursUsedField = 46;
// Where the pixels of a file with an information header and no colour table start.
inline constexpr qsizetype InfoHeadersSize = 54;

}  // namespace zol::bmp
