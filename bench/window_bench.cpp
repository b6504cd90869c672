// A paint stroke and pointer moves through the real main window, each followed by the
// repaint the user would see.
#include "shell/main_form.h"
#include "tests/fixtures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Opens a test image and loads its Johto map, answering the dialogs itself.
class OpenedWindow : public QtDialogs {
public:
    QString rom;
    QString worldmap;
    QString chooseRomToOpen(QWidget *) override { return rom; }
    QString chooseMapToImport(QWidget *) override { return worldmap; }
    SaveAnswer askSaveChanges(QWidget *) override { return SaveAnswer::No; }
};

struct Editor {
    QTemporaryDir dir;
    TMainForm *window = nullptr;
    QWidget *map = nullptr;

    Editor()
    {
        auto dialogs = std::make_unique<OpenedWindow>();
        dialogs->rom = WriteFile(dir, QStringLiteral("bench.gbc"), MakeTestRom('G'));
        // Every cell differs from the test image's map.
        dialogs->worldmap = WriteFile(dir, QStringLiteral("bench.map"), QByteArray(zol::MapBytes, char(47)));
        window = new TMainForm(std::move(dialogs));
        window->show();
        window->findChild<QAction *>(QStringLiteral("Open1"))->trigger();
        window->findChild<QComboBox *>(QStringLiteral("RegionCombo1"))->setCurrentIndex(0);
        map = window->findChild<QWidget *>(QStringLiteral("MapBox1"));
        QApplication::processEvents();
    }
    ~Editor() { delete window; }

    void trigger(const char *action)
    {
        window->findChild<QAction *>(QLatin1String(action))->trigger();
        QApplication::processEvents();
    }

    void send(QEvent::Type type, QPoint pixel, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pixel, map->mapToGlobal(pixel), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(map, &event);
        QApplication::processEvents();
    }
};

void BM_WindowPaintStroke(benchmark::State &state)
{
    Editor editor;
    editor.send(QEvent::MouseButtonPress, {5, 100}, Qt::LeftButton);
    int x = 0;
    for (auto _ : state) {
        x = (x + 5) % 320;
        editor.send(QEvent::MouseMove, {x, 100}, Qt::LeftButton);
    }
    editor.send(QEvent::MouseButtonRelease, {x, 100}, Qt::NoButton);
}
BENCHMARK(BM_WindowPaintStroke);

void BM_WindowHover(benchmark::State &state)
{
    Editor editor;
    int x = 0;
    for (auto _ : state) {
        x = (x + 5) % 320;
        editor.send(QEvent::MouseMove, {x, 150}, Qt::NoButton);
    }
}
BENCHMARK(BM_WindowHover);

// The largest step there is, an import that changes every cell, undone then redone.
void BM_WindowUndoRedoWholeMap(benchmark::State &state)
{
    Editor editor;
    editor.trigger("MapImport1");
    for (auto _ : state) {
        editor.trigger("Undo1");
        editor.trigger("Redo1");
    }
}
BENCHMARK(BM_WindowUndoRedoWholeMap);

// Resident memory of this process, in MiB.
double ResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// What an open window with a 2 MiB image and a loaded map adds to the process's memory.
void BM_MemoryOfAnOpenImage(benchmark::State &state)
{
    double added = 0;
    for (auto _ : state) {
        const double before = ResidentMiB();
        Editor editor;
        added = ResidentMiB() - before;
    }
    state.counters["resident_MiB_added"] = added;
}
BENCHMARK(BM_MemoryOfAnOpenImage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
