#pragma once
// The save soak's two images differ only in the tile that fills the whole Johto map.

#include <QtGlobal>

inline constexpr quint8 SoakFirstTile = 1;
inline constexpr quint8 SoakSecondTile = 2;
