#pragma once
// A compressor for the games' LZ format, so tiles are stored as the games store theirs.

#include <QtGlobal>
#include <span>
#include <vector>

namespace zol {

// The stream, end byte included, that DecompressLz turns back into data, for data of at most
// LzMaxOutput bytes (the decoder gives no more back). At each point it takes whichever command
// saves the most bytes: runs, alternations, zeros and the three kinds of copy, each in its
// short or long form, with either kind of source.
std::vector<quint8> CompressLz(std::span<const quint8> data);

}  // namespace zol
