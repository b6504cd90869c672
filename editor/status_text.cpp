#include "editor/status_text.h"

#include <cstdio>

namespace zol {

QString HexText(qint64 value, int digits)
{
    return QLatin1Char('$') + QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// Written on every pointer move over the map, so it is formatted in one step, the way
// HexText writes numbers: going through HexText and arg() costs a pointer move a tenth more.
QString CellStatusText(int cell, qint32 mapPos)
{
    char text[96];
    const int length = std::snprintf(text, sizeof text, "X : %d, Y : %d, Block : $%02X, Offset : $%05llX",
                                     cell % MapColumns, cell / MapColumns, unsigned(cell),
                                     static_cast<unsigned long long>(qint64(mapPos) + cell));
    return QString::fromLatin1(text, length);
}

QString PaletteStatusText(int tile)
{
    return QStringLiteral("Block : ") + HexText(tile, 2);
}

QString MapLoadedText(const QString &regionName)
{
    return QStringLiteral("Worldmap chargée pour ") + regionName;
}

QString ReadOnlyGameText(Version version)
{
    return VersionName(version) + QStringLiteral(", lecture seule");
}

QString MapImportedText(int bytes)
{
    return QStringLiteral("Worldmap importée : %1 octets sur %2").arg(bytes).arg(MapBytes);
}

QString ReloadedText()
{
    return QStringLiteral("Rom rechargée depuis le disque");
}

QString SavedText(qint32 mapPos, qint32 locPos)
{
    QString text = QStringLiteral("Correctement sauvé vers ") + HexText(mapPos, 5);
    if (locPos != 0)
        text += QStringLiteral(" et ") + HexText(locPos, 5);
    return text + QLatin1Char(' ');
}

QString CopiedText(int columns, int rows)
{
    return QStringLiteral("Copié : %1 × %2 cases").arg(columns).arg(rows);
}

QString NothingToPasteText()
{
    return QStringLiteral("Le presse-papiers ne contient pas de cases");
}

QString ReplacedText(int cells)
{
    return cells > 1 ? QStringLiteral("%1 cases remplacées").arg(cells) : QStringLiteral("%1 case remplacée").arg(cells);
}

QString ToolText(const QString &tool)
{
    return QStringLiteral("Outil : ") + tool;
}

}  // namespace zol
