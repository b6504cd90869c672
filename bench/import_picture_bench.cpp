#include "bench/import_picture_bench.h"

#include "bench/paired.h"
#include "demo/demo_rom.h"
#include "editor/document.h"
#include "editor/document_picture.h"
#include "editor/picture_file.h"
#include "editor/town_map.h"
#include "tests/fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

using namespace zol;

namespace {

constexpr int Repetitions = 21;
constexpr int ImportsPerBatch = 20;

// The floor's drawing: a 16 x 16 tile copied row by row into each of the map's cells.
void DrawEveryCell(const QImage &tile, QImage &map)
{
    for (int cell = 0; cell < MapBytes; ++cell)
        for (int row = 0; row < TileSize; ++row)
            std::memcpy(map.scanLine(cell / MapColumns * TileSize + row) + cell % MapColumns * TileSize * 4,
                        tile.constScanLine(row), TileSize * 4);
}

}  // namespace

// The demo's Kanto map, drawn at the game's size with the image's own tiles, imported into its
// Johto map: read, matched, and put into the document as one step, which is taken back, untimed,
// before the next.
void MeasureImportPicture(const QTemporaryDir &dir)
{
    const QString rom = WriteFile(dir, QStringLiteral("import-picture.gbc"), MakeDemoRom(Version::Cristal));
    Document document;
    if (!std::holds_alternative<Version>(document.open(rom)) || !document.loadRegion(1))
        qFatal("the demo image did not open");
    const TileSet tiles(std::get<ImageTiles>(DrawImageTiles(std::get<MapGraphics>(*document.readGraphics()), 0)).tiles);
    MapPicture kanto;
    kanto.drawAll(document.map(), tiles);
    const QString png = dir.filePath(QStringLiteral("kanto.png"));
    if (!kanto.image().scaled(GameMapWidth, GameMapHeight).save(png, "PNG"))
        qFatal("the picture was not written");
    document.loadRegion(0);

    const auto imports = [&] {
        double seconds = 0;
        for (int import = 0; import < ImportsPerBatch; ++import) {
            seconds += TimeBatch(1, [&] {
                const auto plan = PlanPictureImport(document, std::get<QImage>(ReadPicture(png)),
                                                    *DocumentImageTiles(document, 0), false);
                if (std::get<int>(document.importPicture(std::get<PictureImport>(plan))) == 0)
                    qFatal("the picture changed no cell");
            });
            document.history().undo();
        }
        return seconds;
    };
    QImage map(MapPixelSize, QImage::Format_RGB32);
    const auto floor = [&] {
        return TimeBatch(ImportsPerBatch, [&] {
            QFile file(png);
            file.open(QIODevice::ReadOnly);
            if (QImage::fromData(file.readAll(), "PNG").isNull())
                qFatal("the floor could not decode the picture");
            DrawEveryCell(tiles.tile(0x18), map);
        });
    };
    const PairedResult result = MeasurePaired(Repetitions, floor, imports);
    PrintResult("import-picture", result, ImportsPerBatch);
    PrintRatioLine("import-picture", result.ratio);
}
