#include "bench/open_sources_bench.h"

#include "bench/event_loop.h"
#include "bench/paired.h"
#include "demo/demo_rom.h"
#include "demo/demo_sources.h"
#include "shell/dialogs.h"
#include "shell/main_form.h"
#include "tests/fixtures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

using namespace zol;

namespace {

constexpr int Repetitions = 21;
constexpr int OpensPerBatch = 10;

class SourcesDialogs : public QtDialogs {
public:
    explicit SourcesDialogs(QString folder) : folder_(std::move(folder)) {}
    QString chooseSourcesToOpen(QWidget *) override { return folder_; }
    void showError(QWidget *, const QString &message) override { qFatal("%s", qPrintable(message)); }

private:
    QString folder_;
};

// Every file of the tree read whole.
void ReadTree(const QString &folder)
{
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty())
            qFatal("a file of the tree could not be read");
    }
}

}  // namespace

// "Ouvrir un désassemblage…" in a fresh window until the tile palette is drawn, against the
// floor of opening the image built from the same values plus reading every file of the tree.
void MeasureOpenSources(const QTemporaryDir &dir, const std::function<double(const QString &, int)> &openFloor)
{
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("open-sources"));
    if (WriteDemoSources(folder, DemoOptions{Version::Cristal}, SourceSyntax::Modern))
        qFatal("the demo folder was not written");
    const QString rom = WriteFile(dir, QStringLiteral("open-sources.gbc"), MakeDemoRom(Version::Cristal));
    const auto floor = [&] { return openFloor(rom, OpensPerBatch) + TimeBatch(OpensPerBatch, [&] { ReadTree(folder); }); };
    const auto opens = [&] {
        double seconds = 0;
        for (int open = 0; open < OpensPerBatch; ++open) {
            TMainForm window(std::make_unique<SourcesDialogs>(folder));
            window.show();
            ProcessEventsUntilIdle();
            seconds += TimeBatch(1, [&] {
                window.findChild<QAction *>(QStringLiteral("OpenSources1"))->trigger();
                ProcessEventsUntilPainted(window.findChild<QWidget *>(QStringLiteral("TileBox1")));
            });
        }
        return seconds;
    };
    const PairedResult result = MeasurePaired(Repetitions, floor, opens);
    PrintResult("open-sources", result, OpensPerBatch);
    PrintRatioLine("open-sources", result.ratio);
}
