#include "cli/tile_sets.h"

#include "cli/command_line.h"
#include "editor/image_tiles.h"
#include "wording/file_errors.h"
#include "wording/graphics_reasons.h"

namespace cli {

// "tileset" answers false, so callers must test whether there is a value before reading it.
std::optional<bool> FromImageNamed(const QString &name)
{
    if (name.compare(QLatin1String("tileset"), Qt::CaseInsensitive) == 0)
        return false;
    if (name.compare(QLatin1String("image"), Qt::CaseInsensitive) == 0)
        return true;
    return std::nullopt;
}

std::optional<zol::TileSet> LoadTileSet(zol::Document &document, bool fromImage)
{
    if (fromImage) {
        const auto &graphics = *document.readGraphics();
        const auto read = std::holds_alternative<zol::MapGraphics>(graphics)
                              ? zol::DrawImageTiles(std::get<zol::MapGraphics>(graphics), 0)
                              : std::variant<zol::ImageTiles, zol::GraphicsProblem>(std::get<zol::GraphicsProblem>(graphics));
        if (const auto *reason = std::get_if<zol::GraphicsProblem>(&read)) {
            Refuse(Cli::tr("Impossible de dessiner les tiles de l'image « %1 » : %2.")
                       .arg(document.path(), zol::GraphicsProblemText(*reason)));
            return std::nullopt;
        }
        return zol::TileSet(std::get<zol::ImageTiles>(read).tiles);
    }
    return LoadTilesetFile();
}

std::optional<zol::TileSet> LoadTilesetFile()
{
    zol::TileSet tiles;
    if (const auto error = tiles.load(zol::DefaultTilesetPath())) {
        Refuse(FileErrorText(*error));
        return std::nullopt;
    }
    return tiles;
}

}  // namespace cli
