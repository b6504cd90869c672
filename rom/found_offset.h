#pragma once
// Where something of the game lies in an image, and how the program learnt it.

#include <QtGlobal>

namespace zol {

enum class FoundBy {
    GameCode,    // read from the pointers of the code that uses it
    KnownOffset  // where the French games hold it, the code not being found
};

struct FoundOffset {
    qint64 offset = 0;
    FoundBy how = FoundBy::GameCode;
};

}  // namespace zol
