#include "wording/status_texts.h"

#include "wording/game_texts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// The context of the status bar's texts.
class StatusTexts {
    Q_DECLARE_TR_FUNCTIONS(StatusTexts)
};
}  // namespace

namespace zol {

// Written on every pointer move over the map: the numbers are formatted in one step, and the
// sentence takes them in one arg().
QString CellStatusText(int cell, qint32 mapPos)
{
    // Three digits and the terminator fill block exactly: the last cell of a 360-byte map, 359,
    // gives "167". The position is widened to 64 bits before the addition, so the sum cannot
    // overflow 32 bits.
    char block[4], offset[16];
    std::snprintf(block, sizeof block, "%02X", unsigned(cell));
    std::snprintf(offset, sizeof offset, "%05llX", static_cast<unsigned long long>(qint64(mapPos) + cell));
    // Cells are numbered from 0, row by row, so the remainder is the column and the quotient the
    // row. QLatin1String only points at the buffers, which outlive the arg() call.
    return StatusTexts::tr("X : %1, Y : %2, Block : $%3, Offset : $%4")
        .arg(QString::number(cell % MapColumns), QString::number(cell / MapColumns), QLatin1String(block),
             QLatin1String(offset));
}

QString PaletteStatusText(int tile)
{
    return StatusTexts::tr("Block : %1").arg(HexText(tile, 2));
}

QString MapLoadedText(const QString &regionName)
{
    return StatusTexts::tr("Worldmap chargée pour %1").arg(regionName);
}

QString ReadOnlyGameText(Version version)
{
    return StatusTexts::tr("%1, lecture seule").arg(VersionName(version));
}

QString SourcesGameText(Version version, bool readOnly)
{
    if (readOnly)
        return StatusTexts::tr("Sources, lecture seule");
    return version == Version::Cristal ? StatusTexts::tr("Sources Cristal") : StatusTexts::tr("Sources Or/Argent");
}

QString MapImportedText(int bytes)
{
    // tr() consumes %n first, leaving %1 for the size of a whole map.
    return StatusTexts::tr("Worldmap importée : %n octets sur %1", nullptr, bytes).arg(MapBytes);
}

QString ReloadedText()
{
    return StatusTexts::tr("Rom rechargée depuis le disque");
}

QString SourcesReloadedText()
{
    return StatusTexts::tr("Sources rechargées depuis le disque");
}

QString SavedText(qint32 mapPos, qint32 locPos)
{
    if (locPos == 0)
        return StatusTexts::tr("Correctement sauvé vers %1 ").arg(HexText(mapPos, 5));
    return StatusTexts::tr("Correctement sauvé vers %1 et %2 ").arg(HexText(mapPos, 5), HexText(locPos, 5));
}

QString CopySavedText(const QString &path)
{
    return StatusTexts::tr("Copie enregistrée dans %1").arg(QFileInfo(path).fileName());
}

QString PatchExportedText(const QString &path)
{
    return StatusTexts::tr("Patch enregistré dans %1").arg(QFileInfo(path).fileName());
}

QString CopiedText(int columns, int rows)
{
    return StatusTexts::tr("Copié : %1 × %2 cases").arg(columns).arg(rows);
}

QString NothingToPasteText()
{
    return StatusTexts::tr("Le presse-papiers ne contient pas de cases");
}

QString ReplacedText(int cells)
{
    // Without a loaded translation, tr() fills in %n but does not choose a plural, so the source
    // text is chosen here. Zero takes the singular, as French requires: "0 case remplacée".
    return cells > 1 ? StatusTexts::tr("%n cases remplacées", nullptr, cells)
                     : StatusTexts::tr("%n case remplacée", nullptr, cells);
}

QString ToolText(const QString &tool)
{
    return StatusTexts::tr("Outil : %1").arg(tool);
}

}  // namespace zol
