#pragma once
// How the program writes offsets and bytes: wording/status_texts.h puts them into the status
// bar's texts.

#include <QString>
#include <QtGlobal>

namespace zol {

// "$" and upper-case hexadecimal digits, zero-padded to at least `digits`.
QString HexText(qint64 value, int digits);

}  // namespace zol
