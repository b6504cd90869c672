#pragma once
// The tiles a command draws with: "tileset.bmp" beside the program, or the image's own.

#include "editor/tileset.h"
#include "editor/document.h"

#include <QString>
#include <optional>

namespace cli {

// "tileset" or "image", in any case; nothing for any other name.
std::optional<bool> FromImageNamed(const QString &name);
// The tiles, or nothing once the reason they cannot be had has been reported.
std::optional<zol::TileSet> LoadTileSet(zol::Document &document, bool fromImage);
// The same for "tileset.bmp" alone.
std::optional<zol::TileSet> LoadTilesetFile();

}  // namespace cli
