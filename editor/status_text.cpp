#include "editor/status_text.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
// The context of the status bar's texts.
class StatusText {
    Q_DECLARE_TR_FUNCTIONS(StatusText)
};
}  // namespace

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
    return StatusText::tr("Worldmap chargée pour %1").arg(regionName);
}

QString ReadOnlyGameText(Version version)
{
    return StatusText::tr("%1, lecture seule").arg(VersionName(version));
}

QString MapImportedText(int bytes)
{
    return StatusText::tr("Worldmap importée : %n octets sur %1", nullptr, bytes).arg(MapBytes);
}

QString ReloadedText()
{
    return StatusText::tr("Rom rechargée depuis le disque");
}

QString SavedText(qint32 mapPos, qint32 locPos)
{
    if (locPos == 0)
        return StatusText::tr("Correctement sauvé vers %1 ").arg(HexText(mapPos, 5));
    return StatusText::tr("Correctement sauvé vers %1 et %2 ").arg(HexText(mapPos, 5), HexText(locPos, 5));
}

QString CopiedText(int columns, int rows)
{
    return StatusText::tr("Copié : %1 × %2 cases").arg(columns).arg(rows);
}

QString NothingToPasteText()
{
    return StatusText::tr("Le presse-papiers ne contient pas de cases");
}

QString ReplacedText(int cells)
{
    return cells > 1 ? StatusText::tr("%n cases remplacées", nullptr, cells) : StatusText::tr("%n case remplacée", nullptr, cells);
}

QString ToolText(const QString &tool)
{
    return StatusText::tr("Outil : %1").arg(tool);
}

}  // namespace zol
