#pragma once
// The program's icon: the banner's three squares spelling "ZOL" across a small town map.

#include <QIcon>
#include <QImage>

namespace zol {

inline constexpr int SmallIconSize = 16;
inline constexpr int LargeIconSize = 48;

// The icon at both of its sizes. Needs a running QGuiApplication.
QIcon ProgramIcon();
// The icon drawn at SmallIconSize or LargeIconSize pixels a side.
QImage ProgramIconImage(int size);

}  // namespace zol
