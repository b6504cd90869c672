#include "editor/status_text.h"

#include "rom/layout.h"

namespace zol {

QString HexText(qint64 value, int digits)
{
    return QLatin1Char('$') + QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString CellStatusText(int cell, qint32 mapPos)
{
    return QStringLiteral("X : %1, Y : %2, Block : %3, Offset : %4")
        .arg(cell % MapColumns)
        .arg(cell / MapColumns)
        .arg(HexText(cell, 2), HexText(qint64(mapPos) + cell, 5));
}

QString PaletteStatusText(int tile)
{
    return QStringLiteral("Block : ") + HexText(tile, 2);
}

QString MapLoadedText(const QString &regionName)
{
    return QStringLiteral("Worldmap chargée pour ") + regionName;
}

QString SavedText(qint32 mapPos, qint32 locPos)
{
    QString text = QStringLiteral("Correctement sauvé vers ") + HexText(mapPos, 5);
    if (locPos != 0)
        text += QStringLiteral(" et ") + HexText(locPos, 5);
    return text + QLatin1Char(' ');
}

}  // namespace zol
