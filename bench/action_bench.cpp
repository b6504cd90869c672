// The editor's actions through the real main window, headless, screen updates included, each
// measured against its floor in the same run: opening an image, painting, saving, and the
// memory an open image holds.
#include "bench/event_loop.h"
#include "bench/floors.h"
#include "bench/game_like_code.h"
#include "bench/import_picture_bench.h"
#include "bench/open_sources_bench.h"
#include "bench/paired.h"
#include "demo/demo_graphics.h"
#include "demo/demo_rom.h"
#include "editor/palette.h"
#include "editor/status_text.h"
#include "editor/tileset.h"
#include "rom/bps.h"
#include "rom/cartridge_header.h"
#include "rom/lz.h"
#include "rom/lz_encode.h"
#include "rom/rom_file.h"
#include "shell/application.h"
#include "shell/main_form.h"
#include "shell/map_canvas.h"
#include "shell/status_panel.h"
#include "tests/fixtures.h"
#include "tests/paint_log.h"
#include "wording/status_texts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>

using namespace zol;

namespace {

constexpr int Repetitions = 21;
constexpr qint64 MiB = 1024 * 1024;

// Answers the window's dialogs itself; any error shown ends the run.
class BenchDialogs : public QtDialogs {
public:
    QString rom;
    QString chooseRomToOpen(QWidget *) override { return rom; }
    SaveAnswer askSaveChanges(QWidget *) override { return SaveAnswer::No; }
    void showError(QWidget *, const QString &message) override { qFatal("%s", qPrintable(message)); }
    void warnInvalidRom(QWidget *, const QString &detail) override { qFatal("%s", qPrintable(detail)); }
};

struct Window {
    std::unique_ptr<TMainForm> form;

    explicit Window(const QString &rom)
    {
        auto dialogs = std::make_unique<BenchDialogs>();
        dialogs->rom = rom;
        form = std::make_unique<TMainForm>(std::move(dialogs));
        form->show();
        ProcessEventsUntilIdle();
    }
    QWidget *widget(const char *name) const { return form->findChild<QWidget *>(QLatin1String(name)); }

    void open()
    {
        form->findChild<QAction *>(QStringLiteral("Open1"))->trigger();
        QApplication::processEvents();
    }
    // Opens the image and shows its Johto map; returns the map's surface.
    QWidget *showJohto()
    {
        open();
        form->findChild<QComboBox *>(QStringLiteral("RegionCombo1"))->setCurrentIndex(0);
        QApplication::processEvents();
        return widget("MapBox1");
    }
};

// The paint events each widget received, per move.
QString PaintsPerMove(const PaintLog &log, int moves)
{
    QMap<QString, int> counts;
    for (const QString &widget : log.painted())
        ++counts[widget];
    QStringList parts;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.key()).arg(double(it.value()) / moves, 0, 'f', 2);
    return parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QStringLiteral(", "));
}

// ---- Opening ----

// What the banks of the demo image that its own data leaves unused hold: zeros, which the pass
// over the image for the code never stops at, or game-like code, as dense as a game's.
enum class Banks { Zeros, Code };

struct BanksVariant {
    Banks banks;
    const char *suffix;  // of the measure's name
};
constexpr BanksVariant BanksVariants[] = {{Banks::Code, ""}, {Banks::Zeros, "-zeros"}};

QString Named(const char *name, const BanksVariant &variant)
{
    return QLatin1String(name) + QLatin1String(variant.suffix);
}

// A demo image, whose tables are found through its code, cut or padded to the size.
QByteArray DemoImage(qint64 size, Banks banks, Version version = Version::Or)
{
    QByteArray image = MakeDemoRom(version);
    image.resize(size, '\0');
    if (banks == Banks::Code)
        FillUnusedBanksWithCode(image);
    WriteGameBoyHeader(image);  // its header declares the size it now has
    return image;
}

// Reading the image, decoding the tile set and showing the same Qt controls as an open does
// for the first time in a bare window, until its tile pictures are drawn, `opens` times. With
// `drawsMap`, the map an open shows is drawn after: an open of the image's tiles cannot show
// its map without making 48 tile pictures and drawing the 360 cells from them, and the
// picture is on screen only once the widget has painted.
double OpenFloor(const QString &rom, int opens, bool drawsMap = false)
{
    const QString tileset = DefaultTilesetPath();
    double seconds = 0;
    for (int open = 0; open < opens; ++open) {
        BareControlsWindow bare;
        bare.show();
        ProcessEventsUntilIdle();
        QImage tiles;
        // Reading the whole file is the least an open does to find its tables, decoding tile
        // pictures the least it does to show them, and the controls are what it shows.
        seconds += TimeBatch(1, [&] {
            tiles = ReadAndDecode(rom, tileset);
            bare.showControls(tiles);
        });
        seconds += TimeBatch(1, [&] { ProcessEventsUntilPainted(bare.tilePicture()); });
        if (drawsMap)
            seconds += TimeBatch(1, [&] {
                bare.showMap(tiles);
                ProcessEventsUntilPainted(bare.map());
            });
    }
    return seconds;
}

// Open1Click until the palette is drawn, against reading the image, decoding the tile set and
// showing the same Qt controls for the first time in a bare window, until its tile pictures
// are drawn. An image is opened once per run of the editor, so each open is timed in a fresh
// window, and the floor's controls are shown in a fresh bare window.
void MeasureOpen(const QTemporaryDir &dir, const BanksVariant &variant)
{
    constexpr int OpensPerBatch = 10;
    const QString name = Named("open", variant);
    Spread worst;
    for (const qint64 size : {1 * MiB, 2 * MiB, 4 * MiB, 8 * MiB}) {
        const QString rom = WriteFile(dir, QStringLiteral("%1-%2.gbc").arg(name).arg(size), DemoImage(size, variant.banks));
        const auto floorInFreshWindows = [&] { return OpenFloor(rom, OpensPerBatch); };
        std::vector<double> painting;
        const auto openInFreshWindows = [&] {
            double seconds = 0, paintSeconds = 0;
            for (int open = 0; open < OpensPerBatch; ++open) {
                Window window(rom);
                seconds += TimeBatch(1, [&] { window.form->findChild<QAction *>(QStringLiteral("Open1"))->trigger(); });
                paintSeconds += TimeBatch(1, [&] { ProcessEventsUntilPainted(window.widget("TileBox1")); });
            }
            painting.push_back(paintSeconds);
            return seconds + paintSeconds;
        };
        const PairedResult result = MeasurePaired(Repetitions, floorInFreshWindows, openInFreshWindows);
        PrintResult(qPrintable(QStringLiteral("%1 %2 MiB").arg(name).arg(size / MiB)), result, OpensPerBatch);
        std::printf("  of which drawing the editing controls %.1f us\n", SpreadOf(painting).median * 1e6 / OpensPerBatch);
        if (result.ratio.median > worst.median)
            worst = result.ratio;
    }
    PrintRatioLine(qPrintable(name), worst);
}

// With the image's own tiles chosen: Open1Click, then a region chosen until its map is drawn
// with them, against the open floor followed by its map drawn from 48 tile pictures. The
// image's tiles are read and decoded at each open, in both colour sets of a Cristal image.
void MeasureOpenImageTiles(const QTemporaryDir &dir, const BanksVariant &variant)
{
    constexpr int OpensPerBatch = 10;
    const QString name = Named("open-image-tiles", variant);
    QSettings().setValue(QStringLiteral("view/imageTiles"), true);
    Spread worst;
    // A Cristal image holds its tables past its first MiB.
    for (const qint64 size : {2 * MiB, 4 * MiB, 8 * MiB}) {
        const QString rom = WriteFile(dir, QStringLiteral("%1-%2.gbc").arg(name).arg(size),
                                      DemoImage(size, variant.banks, Version::Cristal));
        const auto openInFreshWindows = [&] {
            double seconds = 0;
            for (int open = 0; open < OpensPerBatch; ++open) {
                Window window(rom);
                seconds += TimeBatch(1, [&] {
                    window.form->findChild<QAction *>(QStringLiteral("Open1"))->trigger();
                    window.form->findChild<QComboBox *>(QStringLiteral("RegionCombo1"))->setCurrentIndex(0);
                    ProcessEventsUntilPainted(window.widget("MapBox1"));
                });
                if (!window.form->findChild<QAction *>(QStringLiteral("ImageTiles1"))->isChecked())
                    qFatal("the demo image's own tiles were not chosen");
            }
            return seconds;
        };
        const PairedResult result =
            MeasurePaired(Repetitions, [&] { return OpenFloor(rom, OpensPerBatch, true); }, openInFreshWindows);
        PrintResult(qPrintable(QStringLiteral("%1 %2 MiB").arg(name).arg(size / MiB)), result, OpensPerBatch);
        if (result.ratio.median > worst.median)
            worst = result.ratio;
    }
    PrintRatioLine(qPrintable(name), worst);
    QSettings().remove(QStringLiteral("view/imageTiles"));
}

// The bytes a stream at the offset of the image decodes to.
std::vector<quint8> DecodedAt(const QByteArray &image, qint64 offset)
{
    const auto *bytes = reinterpret_cast<const quint8 *>(image.constData());
    const auto decoded = DecompressLz(std::span<const quint8>(bytes + offset, bytes + image.size()));
    if (!std::holds_alternative<LzDecoded>(decoded))
        qFatal("the demo's tiles were not decoded");
    return std::get<LzDecoded>(decoded).bytes;
}

// Compressing data as a save does, with the shortest stream searched for, against decoding
// that stream. The action's own time must stay below one screen refresh.
void MeasureCompress(const char *name, const char *label, const std::vector<quint8> &data)
{
    constexpr int CompressionsPerBatch = 20;
    const std::vector<quint8> stream = CompressLz(data);
    const PairedResult result = MeasurePaired(
        Repetitions,
        [&] {
            return TimeBatch(CompressionsPerBatch, [&] {
                if (!std::holds_alternative<LzDecoded>(DecompressLz(stream)))
                    qFatal("the compressed data was not decoded");
            });
        },
        [&] {
            return TimeBatch(CompressionsPerBatch, [&] {
                if (CompressLz(data).empty())
                    qFatal("the data was not compressed");
            });
        });
    PrintResult(label, result, CompressionsPerBatch);
    PrintRatioLine(name, result.ratio);
}

// The map's 48 tiles, the 128 of a hack's stream, and the most a stream gives, 4 KiB, of bytes
// as hard to compress as code.
void MeasureCompressions()
{
    MeasureCompress("compress", "compress 48 tiles", DecodedAt(MakeDemoRom(Version::Cristal), DemoTilesOffset));
    MeasureCompress("compress-128-tiles", "compress 128 tiles",
                    DecodedAt(MakeDemoRom({.version = Version::Cristal, .hackTiles = true}), DemoTilesOffset));
    const QByteArray code = GameLikeCode(LzMaxOutput);
    MeasureCompress("compress-4-kib", "compress 4 KiB of code", {code.begin(), code.end()});
}

// Finding and checking the town map's tables of an image in memory, against reading it.
void MeasureLocate(const QTemporaryDir &dir, const BanksVariant &variant)
{
    constexpr int LocatesPerBatch = 20;
    const QString name = Named("locate", variant);
    Spread worst;
    for (const qint64 size : {1 * MiB, 2 * MiB, 4 * MiB, 8 * MiB}) {
        const QByteArray image = DemoImage(size, variant.banks);
        const QString rom = WriteFile(dir, QStringLiteral("%1-%2.gbc").arg(name).arg(size), image);
        const std::span<const quint8> bytes(reinterpret_cast<const quint8 *>(image.constData()), size_t(image.size()));
        const PairedResult result = MeasurePaired(
            Repetitions, [&] { return TimeBatch(LocatesPerBatch, [&] { ReadImage(rom); }); },
            [&] {
                return TimeBatch(LocatesPerBatch, [&] {
                    if (!std::holds_alternative<ImageLayout>(LayoutOf(bytes)))
                        qFatal("the demo image's tables were not found");
                });
            });
        PrintResult(qPrintable(QStringLiteral("%1 %2 MiB").arg(name).arg(size / MiB)), result, LocatesPerBatch);
        if (result.ratio.median > worst.median)
            worst = result.ratio;
    }
    PrintRatioLine(qPrintable(name), worst);
}

// What the window holds once an image is open, beyond what it held before: every block still
// allocated, whether its pages were touched or not.
void MeasureOpenImageMemory(const QTemporaryDir &dir)
{
    const auto allocated = [] {
        const struct mallinfo2 info = mallinfo2();
        return double(info.uordblks + info.hblkhd) / MiB;
    };
    for (const qint64 size : {1 * MiB, 2 * MiB, 4 * MiB, 8 * MiB}) {
        const QString rom = WriteFile(dir, QStringLiteral("memory-%1.gbc").arg(size), MakeTestRom('G', size));
        Window window(rom);
        const double before = allocated();
        window.open();
        const double held = allocated() - before;
        std::printf("memory open %d MiB             held %6.2f MiB   over the file +%.2f MiB\n", int(size / MiB),
                    held, held - double(size) / MiB);
    }
}

// ---- Painting ----

constexpr int MovesPerBatch = 359;

// A path through every cell of the map, each step into a cell beside the last.
QPoint SnakeCellCentre(int step)
{
    const int row = step / 20, column = row % 2 ? 19 - step % 20 : step % 20;
    return {column * 16 + 8, row * 16 + 8};
}

// The same path on a map drawn at ×4.
QPoint SnakeCellCentreX4(int step)
{
    return SnakeCellCentre(step) * 2;
}

// Positions that all lie within the cell at column 2, row 2.
QPoint InsideOneCell(int step)
{
    return {33 + step % 14, 33 + (step * 5) % 14};
}

// Pointer input goes through the window, as the platform's does, so each move costs what a
// real one costs before it reaches the surface under the pointer.
class Pointer {
public:
    explicit Pointer(QWidget *surface) : surface_(surface) {}
    void press(QPoint pixel) { QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(pixel)); }
    void release(QPoint pixel) { QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(pixel)); }
    void move(QPoint pixel) { QTest::mouseMove(window(), inWindow(pixel)); }

private:
    QWindow *window() const { return surface_->window()->windowHandle(); }
    QPoint inWindow(QPoint pixel) const { return surface_->mapTo(surface_->window(), pixel); }
    QWidget *surface_;
};

struct PaintBench {
    Window window;
    BareCellWidget floorWidget;
    Pointer map, palette, floor;
    int tile = 0;

    explicit PaintBench(const QString &rom, int zoom = 2)
        : window(rom), floorWidget(TileImage(40), TileImage(41), zoom), map(window.showJohto()),
          palette(window.widget("TileBox1")), floor(&floorWidget)
    {
        window.form->findChild<QAction *>(QStringLiteral("ZoomX%1").arg(zoom))->trigger();
        floorWidget.show();
        QApplication::processEvents();
        map.move(QPoint(8, 8));
        if (!window.form->findChild<MapCanvas *>(QStringLiteral("MapBox1"))->highlightShown())
            qFatal("the highlight should follow the pointer");
    }
    static QImage TileImage(int index)
    {
        TileSet tiles;
        tiles.load(DefaultTilesetPath());
        return tiles.tile(index);
    }

    // A stroke over the given positions, with a current tile other than the last stroke's so
    // each move into a new cell changes its byte.
    double stroke(QPoint (*position)(int))
    {
        tile = 1 - tile;
        palette.press(PaletteTileOrigin(40 + tile) + QPoint(2, 2));
        palette.release(PaletteTileOrigin(40 + tile) + QPoint(2, 2));
        map.press(position(0));
        int step = 0;
        const double seconds = TimeBatch(MovesPerBatch, [&] { map.move(position(++step)); });
        map.release(position(step));
        return seconds;
    }
    double floorMoves(QPoint (*position)(int))
    {
        int step = 0;
        return TimeBatch(MovesPerBatch, [&] { floor.move(position(++step)); });
    }

    void measure(const char *name, QPoint (*position)(int))
    {
        const PairedResult result =
            MeasurePaired(Repetitions, [&] { return floorMoves(position); }, [&] { return stroke(position); });
        PrintResult(name, result, MovesPerBatch);
        {
            const PaintLog log;
            stroke(position);
            std::printf("  painted per move: %s\n", qPrintable(PaintsPerMove(log, MovesPerBatch)));
        }
        {
            const PaintLog log;
            floorMoves(position);
            std::printf("  floor painted per move: %s\n", qPrintable(PaintsPerMove(log, MovesPerBatch)));
        }
        PrintRatioLine(name, result.ratio);
    }

    // What status panel 0 costs when it draws a new text, which it does at most once per
    // screen refresh: each move of a slow pointer, or a frame's last move of a fast one.
    void measureStatusText()
    {
        auto *panel = static_cast<StatusPanel *>(window.widget("Panel0"));
        int step = 0;
        const auto drawTexts = [&] {
            return TimeBatch(MovesPerBatch, [&] {
                ++step;
                panel->setText(CellStatusText(step % MapBytes, step));
                panel->repaint();
            });
        };
        PrintResult("status text drawn", MeasurePaired(Repetitions, [&] { return floorMoves(SnakeCellCentre); }, drawTexts),
                    MovesPerBatch);
    }
};

// ---- Filling ----

// A fill of the whole map, a click until the map is on screen again, against a bare widget
// that receives the same click through the same delivery, and in its press handler draws the
// 360 cells and repaints: a fill cannot start before Qt has brought it the press, nor show
// less than every cell it changed.
void MeasureFill(const QString &rom)
{
    constexpr int FillsPerBatch = 10;
    Window window(rom);
    Pointer map(window.showJohto());
    Pointer palette(window.widget("TileBox1"));
    const auto chooseTile = [&](int tile) {
        palette.press(PaletteTileOrigin(tile) + QPoint(2, 2));
        palette.release(PaletteTileOrigin(tile) + QPoint(2, 2));
    };
    const auto choose = [&](const char *tool) { window.form->findChild<QAction *>(QLatin1String(tool))->trigger(); };
    // One tile on every cell, so each fill reaches the whole map.
    chooseTile(40);
    choose("ToolRectangle1");
    map.press(QPoint(0, 0));
    map.move(QPoint(319, 287));
    map.release(QPoint(319, 287));
    const MapCells &cells = window.form->document().map();
    if (std::any_of(cells.begin(), cells.end(), [](const MapCell &cell) { return cell != MapCell{40}; }))
        qFatal("the rectangle should have covered the whole map");
    choose("ToolFill1");
    QWidget *canvas = window.widget("MapBox1");
    int tile = 40;
    // Each fill puts the other tile down; choosing it on the palette is not timed.
    const auto fills = [&] {
        double seconds = 0;
        for (int fill = 0; fill < FillsPerBatch; ++fill) {
            tile = 81 - tile;
            chooseTile(tile);
            ProcessEventsUntilIdle();
            seconds += TimeBatch(1, [&] {
                ProcessEventsUntilPainted(canvas, [&] {
                    map.press(QPoint(100, 100));
                    map.release(QPoint(100, 100));
                });
            });
        }
        return seconds;
    };
    BareMapWidget bare({PaintBench::TileImage(40)});
    bare.show();
    ProcessEventsUntilIdle();
    Pointer bareMap(&bare);
    const auto floor = [&] {
        double seconds = 0;
        for (int fill = 0; fill < FillsPerBatch; ++fill) {
            ProcessEventsUntilIdle();
            seconds += TimeBatch(1, [&] {
                ProcessEventsUntilPainted(&bare, [&] {
                    bareMap.press(QPoint(100, 100));
                    bareMap.release(QPoint(100, 100));
                });
            });
        }
        return seconds;
    };
    const PairedResult result = MeasurePaired(Repetitions, floor, fills);
    PrintResult("fill", result, FillsPerBatch);
    PrintRatioLine("fill", result.ratio);
}

// ---- Saving ----

// "Sauvegarder", against writing, flushing and renaming the same bytes, with and without
// flushing the folder after the rename.
void MeasureSave(const QTemporaryDir &dir)
{
    constexpr int SavesPerBatch = 5;
    const QByteArray bytes = MakeTestRom('G');
    const QString floorFile = WriteFile(dir, QStringLiteral("floor.gbc"), bytes);
    Window window(WriteFile(dir, QStringLiteral("save.gbc"), bytes));
    window.showJohto();
    const auto save = [&] {
        return TimeBatch(SavesPerBatch, [&] {
            window.form->findChild<QAction *>(QStringLiteral("Save1"))->trigger();
            QApplication::processEvents();
        }, Clock::WallTime);
    };
    const auto floor = [&](bool flushFolder) {
        return [&, flushFolder] {
            return TimeBatch(SavesPerBatch, [&] { WriteSyncRename(floorFile, bytes, flushFolder); }, Clock::WallTime);
        };
    };
    PrintResult("save (floor without folder)", MeasurePaired(Repetitions, floor(false), save), SavesPerBatch);
    const PairedResult durable = MeasurePaired(Repetitions, floor(true), save);
    PrintResult("save (floor with folder)", durable, SavesPerBatch);
    PrintRatioLine("save", durable.ratio);
}

}  // namespace

// Encoding the patch of an 8 MiB image with a few bytes changed, as "Exporter un patch…" does,
// against comparing the two images. The action's own time must stay in milliseconds.
void MeasurePatch()
{
    constexpr int PatchesPerBatch = 5;
    const QByteArray source = MakeTestRom('G', MaxRomSize);
    QByteArray target = source;
    for (const qint64 offset : std::initializer_list<qint64>{0x100, OrJohtoMap + 5, OrJohtoMap + 6, OrLocationTable + 3, MaxRomSize - 1})
        target[offset] = char(~target[offset]);
    const auto span = [](const QByteArray &bytes) {
        return std::span(reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size()));
    };
    const PairedResult result = MeasurePaired(
        Repetitions,
        [&] {
            return TimeBatch(PatchesPerBatch, [&] {
                if (DifferingBytes(source, target) != 5)
                    qFatal("the images were not told apart");
            });
        },
        [&] {
            return TimeBatch(PatchesPerBatch, [&] {
                if (EncodeBps(span(source), span(target)).size() > 100)
                    qFatal("the patch is not small");
            });
        });
    PrintResult("patch", result, PatchesPerBatch);
    PrintRatioLine("patch", result.ratio);
}

// Whether a measure runs: all of them when no name is given on the command line.
bool Wanted(const QStringList &names, const char *name)
{
    return names.isEmpty() || names.contains(QLatin1String(name));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set up as the program is, in its own style.
    SetUpEditorApplication();
    // Files are written in the current folder, so saves are measured on the disk of the user's
    // choice rather than on a memory-backed /tmp.
    const QTemporaryDir dir(QDir::current().filePath(QStringLiteral("zol-bench-XXXXXX")));
    // The tiles chosen in "Affichage" are remembered here, not in the user's settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    const QString rom = WriteFile(dir, QStringLiteral("paint.gbc"), MakeTestRom('G'));

    const QStringList names = QApplication::arguments().mid(1);
    // Each measure of an image is made on game-like banks and on zeros, named apart.
    for (const BanksVariant &variant : BanksVariants) {
        if (Wanted(names, "locate"))
            MeasureLocate(dir, variant);
        if (Wanted(names, "open"))
            MeasureOpen(dir, variant);
        if (Wanted(names, "open-image-tiles"))
            MeasureOpenImageTiles(dir, variant);
    }
    if (Wanted(names, "compress"))
        MeasureCompressions();
    if (Wanted(names, "patch"))
        MeasurePatch();
    if (Wanted(names, "memory"))
        MeasureOpenImageMemory(dir);
    if (Wanted(names, "paint")) {
        PaintBench paint(rom);
        paint.measure("paint-new-cell", SnakeCellCentre);
        paint.measure("paint-same-cell", InsideOneCell);
        paint.measureStatusText();
    }
    if (Wanted(names, "paint-new-cell-x4")) {
        PaintBench paint(rom, 4);
        paint.measure("paint-new-cell-x4", SnakeCellCentreX4);
        // The zoom is remembered: the next windows open at the usual one.
        paint.window.form->findChild<QAction *>(QStringLiteral("ZoomX2"))->trigger();
    }
    if (Wanted(names, "fill"))
        MeasureFill(rom);
    if (Wanted(names, "save"))
        MeasureSave(dir);
    if (Wanted(names, "import-picture"))
        MeasureImportPicture(dir);
    if (Wanted(names, "open-sources"))
        MeasureOpenSources(dir, [](const QString &rom, int opens) { return OpenFloor(rom, opens); });
    return 0;
}
