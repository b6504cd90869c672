#pragma once
// What Qt's BMP reader does not check before it reports success.

#include <QByteArray>

namespace zol {

// Whether the BMP file's bytes hold every pixel row its header announces, stored
// uncompressed. Qt's reader accepts a file cut short, and run-length data that skips pixels,
// and leaves the missing pixels as whatever the memory held.
bool HoldsAllPixels(const QByteArray &bmp);

}  // namespace zol
