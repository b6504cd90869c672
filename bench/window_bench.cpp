// A paint stroke and pointer moves through the real main window, each followed by the
// repaint the user would see.
#include "shell/main_form.h"
#include "tests/fixtures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Opens a test image and loads its Johto map, answering the dialogs itself.
class OpenedWindow : public QtDialogs {
public:
    QString rom;
    QString chooseRomToOpen(QWidget *) override { return rom; }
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
        window = new TMainForm(std::move(dialogs));
        window->show();
        window->findChild<QAction *>(QStringLiteral("Open1"))->trigger();
        window->findChild<QComboBox *>(QStringLiteral("RegionCombo1"))->setCurrentIndex(0);
        map = window->findChild<QWidget *>(QStringLiteral("MapBox1"));
        QApplication::processEvents();
    }
    ~Editor() { delete window; }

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
