#pragma once
// Opening a disassembly's folder through the real window until the palette is shown, against
// the open of an image's floor plus reading the tree's files.

#include <QString>
#include <functional>

class QTemporaryDir;

// `openFloor(image, opens)`: the seconds the floor of `opens` opens of the image takes.
void MeasureOpenSources(const QTemporaryDir &dir, const std::function<double(const QString &, int)> &openFloor);
