#pragma once
// Writing the demo's code bytes.

#include "rom/code_pattern.h"

#include <QByteArray>
#include <initializer_list>

namespace zol {

inline QByteArray Bytes(std::initializer_list<int> bytes)
{
    QByteArray out;
    for (const int byte : bytes)
        out += char(byte);
    return out;
}

// The pointer by which code in the bank of `offset` reaches it.
inline QByteArray Pointer(qint64 offset)
{
    const int pointer = int(offset % BankSize) + BankWindowStart;
    return Bytes({pointer & 0xFF, pointer >> 8});
}

}  // namespace zol
