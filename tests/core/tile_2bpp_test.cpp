// The 2 bits a pixel tiles: which bit of which byte makes each pixel, and the encoder as the
// decoder's exact inverse.
#include "rom/tile_2bpp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using namespace zol;
using Bytes = std::array<quint8, TileBytes>;

TEST(TileDecoding, TwoBitPlanesMakeEachPixelsColourNumber)
{
    Bytes bytes{};
    bytes[0] = 0xA0;  // low plane of row 0: pixels 0 and 2
    bytes[1] = 0xC0;  // high plane of row 0: pixels 0 and 1
    bytes[14] = 0x01;  // low plane of row 7: its last pixel
    bytes[15] = 0x01;
    const TileShades shades = DecodeTile(bytes);
    EXPECT_EQ(shades[0], 3);
    EXPECT_EQ(shades[1], 2);
    EXPECT_EQ(shades[2], 1);
    EXPECT_EQ(shades[3], 0);
    EXPECT_EQ(shades[63], 3);
    EXPECT_EQ(std::count(shades.begin(), shades.end(), 0), 60);
    EXPECT_EQ(EncodeTile(shades), bytes);
}

TEST(TileEncoding, IsTheDecodersInverse)
{
    std::mt19937 random(16);
    for (int round = 0; round < 200; ++round) {
        Bytes bytes;
        for (quint8 &byte : bytes)
            byte = quint8(random() & 0xFF);
        EXPECT_EQ(EncodeTile(DecodeTile(bytes)), bytes);

        TileShades shades;
        for (quint8 &shade : shades)
            shade = quint8(random() & 3);
        EXPECT_EQ(DecodeTile(EncodeTile(shades)), shades);
    }
    TileShades wide, two;
    wide.fill(4 | 2);
    two.fill(2);
    EXPECT_EQ(EncodeTile(wide), EncodeTile(two));
}

}  // namespace
