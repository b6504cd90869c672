#pragma once
// The town map tile numbers the program draws with itself.

#include <QtGlobal>

namespace zol::tiles {

// Land and mountain are each a 3 x 3 block of tiles, corners, edges and inside,
// whose rows lie 0x10 apart: the block's number is its top-left corner.
inline constexpr quint8 LandBlock = 0x00;
inline constexpr quint8 MountainBlock = 0x03;
inline constexpr quint8 BlockRowStep = 0x10;
inline constexpr quint8 CoastLeftAndBelow = 0x0B;

inline constexpr quint8 Sea = 0x18;
inline constexpr quint8 SeaRouteAcross = 0x08;
inline constexpr quint8 SeaRouteDown = 0x19;
inline constexpr quint8 SeaRouteDot = 0x09;

inline constexpr quint8 Town = 0x0A;
inline constexpr quint8 Road = 0x1A;
inline constexpr quint8 SightOnRoad = 0x0C;
inline constexpr quint8 SightOnMountain = 0x0D;
inline constexpr quint8 SightOnSea = 0x0E;
inline constexpr quint8 SightOnLand = 0x0F;

inline constexpr quint8 FrameTopLeft = 0x06;
inline constexpr quint8 FrameTopRight = 0x17;
inline constexpr quint8 FrameBottomLeft = 0x26;
inline constexpr quint8 FrameBottomRight = 0x27;
inline constexpr quint8 FrameAcross = 0x07;
inline constexpr quint8 FrameDown = 0x16;

inline constexpr quint8 NameBoxLeft = 0x1B;
inline constexpr quint8 NameBoxRight = 0x1C;
// Each region's name spans four tiles, left to right.
inline constexpr quint8 JohtoName = 0x28;
inline constexpr quint8 KantoName = 0x2C;
inline constexpr int NameTiles = 4;

}  // namespace zol::tiles
