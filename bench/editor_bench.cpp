// How long the editor's common actions take, with the real tile set.
#include "editor/document.h"
#include "editor/map_transform.h"
#include "editor/palette.h"
#include "editor/town_map.h"
#include "rom/rom_file.h"
#include "tests/fixtures.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zol;

namespace {

QString TilesetBesideBenchmark()
{
    return QStringLiteral("/proc/self/exe");
}

TileSet LoadedTiles()
{
    TileSet tiles;
    const QString dir = QFileInfo(QFileInfo(TilesetBesideBenchmark()).symLinkTarget()).absolutePath();
    tiles.load(dir + QStringLiteral("/tileset.bmp"));
    return tiles;
}

// Redrawing every cell, as after loading or importing a map.
void BM_DrawWholeMap(benchmark::State &state)
{
    const TileSet tiles = LoadedTiles();
    MapCells cells{};
    for (int i = 0; i < MapBytes; ++i)
        cells[i] = MapCell{quint8(i % TileCount)};
    MapPicture picture;
    for (auto _ : state) {
        picture.drawAll(cells, tiles);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}
BENCHMARK(BM_DrawWholeMap);

// One step of a paint stroke: the cell is set and redrawn alone.
void BM_PaintStrokeStep(benchmark::State &state)
{
    const TileSet tiles = LoadedTiles();
    Document editor;
    MapPicture picture;
    QObject::connect(&editor, &Document::cellsChanged, [&](const std::vector<int> &cells) {
        for (int cell : cells)
            picture.drawCell(editor.map(), tiles, cell);
    });
    editor.startStroke(*MapTransform().cellAt(QPoint(0, 100)), MapCell{1});
    int x = 0;
    for (auto _ : state) {
        x = (x + 7) % 320;
        editor.continueStroke(*MapTransform().cellAt(QPoint(x, 100)));
    }
}
BENCHMARK(BM_PaintStrokeStep);

void BM_RenderPalette(benchmark::State &state)
{
    const TileSet tiles = LoadedTiles();
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderPalette(tiles));
}
BENCHMARK(BM_RenderPalette);

// Opening and saving a 2 MiB image, the size of the real cartridges.
void BM_OpenAndSaveRom(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("bench.gbc"), MakeTestRom('G'));
    for (auto _ : state) {
        auto opened = OpenRom(path);
        benchmark::DoNotOptimize(SaveRom(std::get<RomImage>(opened)));
    }
}
BENCHMARK(BM_OpenAndSaveRom)->Unit(benchmark::kMillisecond);

}  // namespace
