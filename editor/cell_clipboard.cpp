/*
 * Turns a block of cells into clipboard bytes or text and back. The byte form is a header of
 * columns and rows, then two bytes a cell, tile and flips, in row order; the text form goes
 * through the image's cell format. Both parsers give either a whole block or nothing, so a caller
 * never gets part of one.
 */
#include "editor/cell_clipboard.h"

#include <QRegularExpression>
#include <QStringList>

namespace zol {

namespace {

constexpr quint8 FlipXBit = 1;
constexpr quint8 FlipYBit = 2;

bool FitsTheMap(int columns, int rows)
{
    return columns >= 1 && columns <= MapColumns && rows >= 1 && rows <= MapRows;
}

std::optional<quint8> HexByte(QStringView token)
{
    if (token.startsWith(QLatin1Char('$')))
        token = token.mid(1);
    else if (token.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        token = token.mid(2);
    // A lone digit or a longer number is refused, so "A" and "01A" give nothing while "$1A" gives
    // 26.
    if (token.size() != 2)
        return std::nullopt;
    bool read = false;
    const uint value = token.toUInt(&read, 16);
    return read ? std::optional(quint8(value)) : std::nullopt;
}

}  // namespace

QByteArray BlockData(const CellBlock &block)
{
    QByteArray data;
    data += char(block.columns);
    data += char(block.rows);
    for (const MapCell &cell : block.cells) {
        data += char(cell.tile);
        data += char((cell.flipX ? FlipXBit : 0) | (cell.flipY ? FlipYBit : 0));
    }
    return data;
}

std::optional<CellBlock> ParseBlockData(const QByteArray &data)
{
    if (data.size() < 2)
        return std::nullopt;
    const int columns = quint8(data[0]);
    const int rows = quint8(data[1]);
    // The length must match exactly: 3 columns and 2 rows need 2 + 2 * 6 = 14 bytes.
    if (!FitsTheMap(columns, rows) || data.size() != 2 + 2 * columns * rows)
        return std::nullopt;
    CellBlock block{columns, rows, {}};
    for (int index = 2; index < data.size(); index += 2) {
        const quint8 flips = quint8(data[index + 1]);
        // Bits other than the two flips mean data BlockData did not write.
        if (flips & ~(FlipXBit | FlipYBit))
            return std::nullopt;
        block.cells.push_back({quint8(data[index]), bool(flips & FlipXBit), bool(flips & FlipYBit)});
    }
    return block;
}

QString BlockText(const CellBlock &block, CellFormat format)
{
    QStringList lines;
    for (int row = 0; row < block.rows; ++row) {
        QStringList cells;
        for (int column = 0; column < block.columns; ++column) {
            const quint8 byte = CellByte(block.cells[row * block.columns + column], format);
            cells.append(QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper());
        }
        lines.append(cells.join(QLatin1Char(' ')));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::optional<CellBlock> ParseBlockText(const QString &text, CellFormat format)
{
    // Splitting at each end-of-line character turns "\r\n" into an extra empty line, which is
    // skipped below.
    static const QRegularExpression lineEnds(QStringLiteral("[\r\n]"));
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    CellBlock block;
    for (const QString &line : text.split(lineEnds)) {
        const QStringList tokens = line.split(separators, Qt::SkipEmptyParts);
        if (tokens.isEmpty())
            continue;
        // The first row with cells sets the width the later ones must match.
        if (block.rows == 0)
            block.columns = int(tokens.size());
        // Testing with one row more refuses the row that would pass the map's height before its
        // cells are added.
        if (tokens.size() != block.columns || !FitsTheMap(block.columns, block.rows + 1))
            return std::nullopt;
        for (const QString &token : tokens) {
            const auto byte = HexByte(token);
            if (!byte)
                return std::nullopt;
            block.cells.push_back(DecodeCell(*byte, format));
        }
        ++block.rows;
    }
    if (block.rows == 0)
        return std::nullopt;
    return block;
}

}  // namespace zol
