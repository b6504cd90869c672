#pragma once
// Bytes that look to a search like a Game Boy game's banks: SM83 instructions drawn with a
// fixed seed, as often as each is found in games' assembled code, each with its operands.
// A game's image holds no long runs of zeros, and the byte that starts the code patterns an
// open looks for turns up in it as often as in real code.

#include <QByteArray>
#include <QtGlobal>

// Fills every bank of the image that holds only zeros with such code, the same for a seed.
void FillUnusedBanksWithCode(QByteArray &image, quint32 seed = 0x5A4F4C);

// That many bytes of such code.
QByteArray GameLikeCode(qsizetype size, quint32 seed = 0x5A4F4C);
