#pragma once
// The texts the status bar shows.

#include <QString>

namespace zol {

// "$" and upper-case hexadecimal digits, zero-padded to at least `digits`.
QString HexText(qint64 value, int digits);

QString CellStatusText(int cell, qint32 mapPos);
QString PaletteStatusText(int tile);
QString MapLoadedText(const QString &regionName);
// Another program wrote the image's file and the window shows what it holds now.
QString ReloadedText();
// locPos 0 means no area location to report.
QString SavedText(qint32 mapPos, qint32 locPos);

}  // namespace zol
