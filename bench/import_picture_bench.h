#pragma once
// Importing a picture of the whole map, against decoding the picture and drawing the map once.

class QTemporaryDir;

void MeasureImportPicture(const QTemporaryDir &dir);
