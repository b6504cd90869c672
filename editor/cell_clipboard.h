#pragma once
// A block of cells on the clipboard: in the program's own format, which keeps tiles and flips
// whatever the image, and as text, one line a row and each cell as the two hex digits of the
// byte the image stores, as the disassembly's tilemaps are written.

#include "editor/map_tools.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zol {

inline const QString CellsMimeType = QStringLiteral("application/x-zoltownmap-cells");

QByteArray BlockData(const CellBlock &block);
// Nothing for data that is not a block of at most the map's size.
std::optional<CellBlock> ParseBlockData(const QByteArray &data);

// The cells as the image stores them; a cell the format cannot hold is written as CellByte does.
QString BlockText(const CellBlock &block, CellFormat format);
// Rows of two-digit hex bytes, each optionally written "$1A" or "0x1A", split by spaces,
// tabs or commas; blank lines are skipped. Nothing unless every row has as many cells and
// the block fits the map.
std::optional<CellBlock> ParseBlockText(const QString &text, CellFormat format);

}  // namespace zol
