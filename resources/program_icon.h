#pragma once
// The program's icon: the banner's three squares spelling "ZOL" across a small town map.

#include <QIcon>
#include <QImage>
#include <array>

namespace zol {

inline constexpr int SmallIconSize = 16;
inline constexpr int LargeIconSize = 48;
// The sizes installed for desktops: multiples of the drawing's 16-unit grid, so every size
// stays as crisp as the two the program itself shows.
inline constexpr std::array<int, 6> InstalledIconSizes = {16, 32, 48, 64, 128, 256};

// The icon at both of its sizes. Needs a running QGuiApplication.
QIcon ProgramIcon();
// The icon drawn at a size of InstalledIconSizes, pixels a side.
QImage ProgramIconImage(int size);

}  // namespace zol
