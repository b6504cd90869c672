/*
 * Compares a BMP file's length with the pixel rows its headers describe, without decoding any
 * pixel. Field does no bounds check, so each kind of header is read only after the size is known
 * to reach its end.
 */
#include "editor/bmp_check.h"

#include "editor/bmp_header.h"

#include <QtEndian>
#include <cstdlib>

namespace zol {

namespace {

using namespace bmp;

// Pixels stored as plain rows, with or without colour masks.
constexpr quint32 Uncompressed = 0, Bitfields = 3;

template <typename T>
T Field(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

}  // namespace

bool HoldsAllPixels(const QByteArray &bmp)
{
    if (bmp.size() < CoreHeaderEnd)
        return false;
    const qint64 pixelOffset = Field<quint32>(bmp, PixelOffsetField);
    qint64 width, rows, bits;
    if (Field<quint32>(bmp, HeaderSizeField) == CoreHeaderSize) {
        width = Field<quint16>(bmp, CoreWidthField);
        rows = Field<quint16>(bmp, CoreHeightField);
        bits = Field<quint16>(bmp, CoreBitsField);
    } else {
        if (bmp.size() < InfoHeaderEnd)
            return false;
        const quint32 compression = Field<quint32>(bmp, CompressionField);
        if (compression != Uncompressed && compression != Bitfields)
            return false;
        width = Field<qint32>(bmp, WidthField);
        rows = std::llabs(Field<qint32>(bmp, HeightField));  // a negative height stores the rows top down
        bits = Field<quint16>(bmp, BitsField);
    }
    if (width <= 0 || rows == 0 || pixelOffset > bmp.size())
        return false;
    // Rows are padded to whole groups of four bytes: 10 pixels of 24 bits make 240 bits, and (240
    // + 31) / 32 * 4 gives 32 bytes.
    const qint64 rowStride = (width * bits + 31) / 32 * 4;
    // Dividing the bytes left, rather than multiplying stride by rows, cannot overflow; rows is
    // not zero here.
    return rowStride <= (bmp.size() - pixelOffset) / rows;
}

}  // namespace zol
