// A Qt generic plugin that drives the unmodified program from outside, as a user would.
// Qt loads it into the program at start when QT_PLUGIN_PATH names the folder that holds its
// "generic" folder and QT_QPA_GENERIC_PLUGINS names the job:
//   zolwindowdriver:check        opens ZOL_DRIVER_ROM through "Ouvrir" and checks that the
//                                palette shows the 48 tiles of ZOL_DRIVER_TILESET
//   zolwindowdriver:screenshots  opens ZOL_DRIVER_ROM and saves pictures of the window into
//                                the folder ZOL_DRIVER_OUTPUT (switching "Affichage"'s tiles:
//                                run it with settings of its own)
//   zolwindowdriver:started      closes the messages the program's start shows, keeping their
//                                texts, then says whether an image is open; when one is, checks
//                                the palette as "check" does
// Either job prints its verdict and ends the program: status 0 when it succeeded, 1 otherwise.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int TileSize = 16;
constexpr int TileCount = 48;
constexpr int FileColumns = 16;
constexpr int PaletteColumns = 3;
constexpr int PalettePitch = 17;
// How often, in milliseconds, the dialogs of an open are looked for while it runs.
constexpr int AnswerInterval = 10;

QString Setting(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

void Finish(bool succeeded, const QString &verdict)
{
    std::printf("zolwindowdriver: %s: %s\n", succeeded ? "OK" : "ÉCHEC", qPrintable(verdict));
    std::fflush(stdout);
    QCoreApplication::exit(succeeded ? 0 : 1);
}

QMainWindow *MainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<QMainWindow *>(widget); window && window->findChild<QAction *>(QStringLiteral("Open1")))
            return window;
    return nullptr;
}

struct OpenResult {
    bool opened = false;
    QStringList messages;
};

// "Fichier" → "Ouvrir" with the image, answering the dialogs it shows as a user would: the file
// is chosen in the open dialog by its name and the "Open" button, and any message is closed
// and its text kept. Returns once the open has run.
OpenResult OpenImage(QMainWindow &window, const QString &path)
{
    OpenResult result;
    // The dialog answered; a later, different open dialog means the file was refused.
    QFileDialog *answered = nullptr;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (answered && answered != dialog) {
                dialog->reject();
                return;
            }
            // The path is typed into the name field, as a user would: selectFile() leaves the
            // field alone once it has the focus. The dialog reads its folder in the background,
            // so until "Open" takes the name, the same dialog is answered again at each look.
            answered = dialog;
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
            QPushButton *openButton = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open);
            if (openButton->isEnabled())
                openButton->click();
        } else if (auto *message = qobject_cast<QMessageBox *>(modal)) {
            result.messages << message->text();
            message->done(0);
        }
    });
    answerer.start(AnswerInterval);
    QAction *open = window.findChild<QAction *>(QStringLiteral("Open1"));
    open->trigger();
    // One image per run: a successful open disables "Ouvrir".
    result.opened = !open->isEnabled();
    return result;
}

QString NotOpened(const OpenResult &open)
{
    return QStringLiteral("the image did not open: ") + open.messages.join(QStringLiteral(" / "));
}

QImage Tile(const QImage &picture, QPoint topLeft)
{
    return picture.copy(QRect(topLeft, QSize(TileSize, TileSize))).convertToFormat(QImage::Format_RGB32);
}

// Finishes with whether the palette shows the tile set's tiles.
void CheckPalette(QMainWindow &window, const QString &before = {})
{
    const QImage tileset(Setting("ZOL_DRIVER_TILESET"));
    if (tileset.isNull())
        return Finish(false, QStringLiteral("tile set to compare with not readable"));
    auto *palette = window.findChild<QWidget *>(QStringLiteral("TileBox1"));
    if (!palette || !palette->isVisible())
        return Finish(false, QStringLiteral("the palette is not shown"));
    const QImage shown = palette->grab().toImage();
    for (int index = 0; index < TileCount; ++index) {
        const QPoint inFile(index % FileColumns * TileSize, index / FileColumns * TileSize);
        const QPoint onPalette(index % PaletteColumns * PalettePitch, index / PaletteColumns * PalettePitch);
        if (Tile(shown, onPalette) != Tile(tileset, inFile))
            return Finish(false, QStringLiteral("palette tile %1 differs from the tile set").arg(index));
    }
    Finish(true, before + QStringLiteral("the palette shows the %1 tiles of the tile set").arg(TileCount));
}

void Check(QMainWindow &window)
{
    if (const OpenResult open = OpenImage(window, Setting("ZOL_DRIVER_ROM")); !open.opened)
        return Finish(false, NotOpened(open));
    CheckPalette(window);
}

// Looks at the window once the program's start, messages included, is over.
void Started(QMainWindow &window)
{
    auto *messages = new QStringList;
    auto *looker = new QTimer(&window);
    QObject::connect(looker, &QTimer::timeout, [&window, messages, looker] {
        if (auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *messages << message->text();
            message->done(0);
            return;
        }
        looker->stop();
        const QString shown = QStringLiteral("messages: [%1]; ").arg(messages->join(QStringLiteral(" / ")));
        delete messages;
        if (window.findChild<QAction *>(QStringLiteral("Open1"))->isEnabled())
            return Finish(true, shown + QStringLiteral("no image open, the window is empty"));
        CheckPalette(window, shown + QStringLiteral("an image is open, "));
    });
    looker->start(AnswerInterval);
}

bool Save(QWidget &window, const QString &name)
{
    return window.grab().save(QDir(Setting("ZOL_DRIVER_OUTPUT")).filePath(name));
}

// The map mode with Johto loaded, drawn with "tileset.bmp" then with the image's own tiles,
// then the area mode with the first town's marker, alone and among every area's.
void Screenshots(QMainWindow &window)
{
    // On a real display the pointer may rest where the map appears, which would show its highlight.
    QCursor::setPos(window.frameGeometry().topLeft() - QPoint(10, 10));
    if (const OpenResult open = OpenImage(window, Setting("ZOL_DRIVER_ROM")); !open.opened)
        return Finish(false, NotOpened(open));
    window.findChild<QComboBox *>(QStringLiteral("RegionCombo1"))->setCurrentIndex(0);
    if (!Save(window, QStringLiteral("map-mode.png")))
        return Finish(false, QStringLiteral("map-mode.png not written"));
    emit window.findChild<QMenu *>(QStringLiteral("View1"))->aboutToShow();  // reads the image's tiles
    auto *imageTiles = window.findChild<QAction *>(QStringLiteral("ImageTiles1"));
    if (!imageTiles->isEnabled())
        return Finish(false, QStringLiteral("the image's tiles cannot be chosen: %1").arg(imageTiles->toolTip()));
    imageTiles->trigger();
    if (!Save(window, QStringLiteral("image-tiles.png")))
        return Finish(false, QStringLiteral("image-tiles.png not written"));
    window.findChild<QAction *>(QStringLiteral("TilesetTiles1"))->trigger();
    window.findChild<QAbstractButton *>(QStringLiteral("ModeItem2"))->click();
    auto *areas = window.findChild<QComboBox *>(QStringLiteral("AreaCombo1"));
    const int firstTown = 1;
    areas->setCurrentIndex(firstTown);
    emit areas->activated(firstTown);
    if (!Save(window, QStringLiteral("area-mode.png")))
        return Finish(false, QStringLiteral("area-mode.png not written"));
    window.findChild<QAction *>(QStringLiteral("AllAreas1"))->setChecked(true);
    if (!Save(window, QStringLiteral("all-areas.png")))
        return Finish(false, QStringLiteral("all-areas.png not written"));
    Finish(true, QStringLiteral("pictures written"));
}

// Runs its job once the program's event loop has started: the program creates and shows its
// window before that.
class WindowDriver : public QObject {
public:
    explicit WindowDriver(const QString &job) : job_(job)
    {
        QTimer::singleShot(0, this, &WindowDriver::run);
    }

private:
    void run()
    {
        QMainWindow *window = MainWindow();
        if (!window)
            Finish(false, QStringLiteral("no main window with \"Ouvrir\""));
        else if (job_ == QLatin1String("check"))
            Check(*window);
        else if (job_ == QLatin1String("started"))
            Started(*window);
        else if (job_ == QLatin1String("screenshots"))
            Screenshots(*window);
        else
            Finish(false, QStringLiteral("unknown job \"%1\"").arg(job_));
    }

    const QString job_;
};

class WindowDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "window_driver.json")
public:
    QObject *create(const QString &, const QString &job) override { return new WindowDriver(job); }
};

}  // namespace

#include "window_driver.moc"
