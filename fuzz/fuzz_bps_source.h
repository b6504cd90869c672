#pragma once
// The source every BPS patch of fuzz_bps is applied to, which its seeds are made from.

#include <QByteArray>

inline QByteArray FuzzBpsSource()
{
    QByteArray source(4096, '\0');
    for (int i = 0; i < source.size(); ++i)
        source[i] = char(i * 37 ^ (i >> 3));
    return source;
}
