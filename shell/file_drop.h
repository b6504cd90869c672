#pragma once
// Files dragged onto the window: the ones it can open.

#include <QString>
#include <optional>

class QMimeData;

struct DroppedFile {
    enum class Kind { Rom, Sources, Worldmap };
    Kind kind;
    QString path;
};

// The file a drag carries when it is a single local cartridge image, disassembly folder or
// Worldmap; nothing otherwise.
std::optional<DroppedFile> DroppedFileIn(const QMimeData *data);
