#pragma once
// A graphics stream in the Crystal hack's LZ variant that shows every command the variant has,
// for a demo image whose stream a reader must decode command by command.

#include <QtGlobal>
#include <span>
#include <vector>

namespace zol {

// A variant stream, end byte included, that decodes to exactly `data`. Its first 33 bytes are
// one long-form DATA; after them each other command (REPEAT, ALTERNATE, ZERO, the three COPYs,
// $FC, $FD, $FE) writes the first place it fits, with DATA between; the rest is the shortest
// parse. Every command appears when, past the first 33 bytes, the data holds a zero byte, two
// equal bytes in a row, a byte equal to the one two before it, a byte met earlier, a byte whose
// bits reversed were met earlier, and bytes of the three 4-bit kinds: two bits a pixel tiles
// with blank and solid rows (bytes $00 and $FF) do; other data gets a stream without the
// commands it gives no place to.
std::vector<quint8> PolishedGraphicsStream(std::span<const quint8> data);

}  // namespace zol
