#pragma once
// The commands of zoltownmap-cli. Each takes the program's arguments and returns its exit status.

#include <QStringList>

namespace cli {

int Info(const QStringList &arguments);
int ExportMap(const QStringList &arguments);
int ImportMap(const QStringList &arguments);
int Render(const QStringList &arguments);
int ImportPicture(const QStringList &arguments);
int Locations(const QStringList &arguments);
int SetLocation(const QStringList &arguments);
int RenameArea(const QStringList &arguments);
int Tiles(const QStringList &arguments);
int ExportLocations(const QStringList &arguments);
int ImportLocations(const QStringList &arguments);
int ImportTiles(const QStringList &arguments);
int Colours(const QStringList &arguments);
int SetColour(const QStringList &arguments);
int SetPalette(const QStringList &arguments);
int Patch(const QStringList &arguments);

}  // namespace cli
