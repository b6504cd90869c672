#include "editor/status_text.h"

#include "rom/layout.h"


namespace zol {

QString HexText(qint64 value, int digits)
{
    return QLatin1Char('$') + QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

namespace {

// Writes value's digits in this base (at least minDigits, zero-padded, upper case) ending just
// before `end`, and returns where they start.
char *DigitsBefore(char *end, quint64 value, unsigned base, int minDigits)
{
    do {
        *--end = "0123456789ABCDEF"[value % base];
        value /= base;
        --minDigits;
    } while (value != 0 || minDigits > 0);
    return end;
}

char *Append(char *to, const char *text)
{
    while (*text)
        *to++ = *text++;
    return to;
}

char *AppendNumber(char *to, quint64 value, unsigned base, int minDigits)
{
    char digits[24];
    char *const end = digits + sizeof digits;
    const char *start = DigitsBefore(end, value, base, minDigits);
    while (start != end)
        *to++ = *start++;
    return to;
}

}  // namespace

// Written on every pointer move over the map, so it is put together in a buffer: formatting
// it with QString::arg() or snprintf() cost a move more than the window's own work for it.
QString CellStatusText(int cell, qint32 mapPos)
{
    char text[96];
    char *end = Append(text, "X : ");
    end = AppendNumber(end, cell % MapColumns, 10, 1);
    end = Append(end, ", Y : ");
    end = AppendNumber(end, cell / MapColumns, 10, 1);
    end = Append(end, ", Block : $");
    end = AppendNumber(end, unsigned(cell), 16, 2);
    end = Append(end, ", Offset : $");
    end = AppendNumber(end, quint64(qint64(mapPos) + cell), 16, 5);
    return QString::fromLatin1(text, end - text);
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
