#pragma once
// Every named area of an image with its location, for showing them all at once.

#include "editor/locations.h"
#include "rom/rom_image.h"

#include <QList>
#include <QString>

namespace zol {

struct AreaLocation {
    int item = 0;
    QString name;
    qint32 offset = 0;
    TMapLoc location;
};

// The areas of the image in list order, each with the location its entry holds.
QList<AreaLocation> ReadAreaLocations(const RomImage &rom);

}  // namespace zol
