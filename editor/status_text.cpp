/*
 * Formats numbers as hexadecimal: 26 with 4 digits gives $001A.
 */
#include "editor/status_text.h"

namespace zol {

QString HexText(qint64 value, int digits)
{
    return QLatin1Char('$') + QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

}  // namespace zol
