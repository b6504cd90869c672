#pragma once
// A real main window driven headless, with its dialogs answered by the test.

#include "editor/translations.h"
#include "shell/dialogs.h"
#include "shell/main_form.h"
#include "shell/map_canvas.h"
#include "tests/fixtures.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Runs the event loop until `actual` equals `expected`, for at most five seconds, then checks
// them as EXPECT_EQ does: what another program's write sets off comes through the system's
// notices, in their own time. Qt's own waiting checks report to no one in these tests.
#define EXPECT_EVENTUALLY_EQ(actual, expected)                                                       \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }));               \
        EXPECT_EQ(actual, expected);                                                               \
    } while (false)

// The program speaks this language for as long as it lives, and French again after, as every
// other test expects.
class InLanguage {
public:
    explicit InLanguage(zol::UiLanguage language) { Use(language); }
    ~InLanguage() { Use(zol::UiLanguage::French); }
    // The language, and the windows that exist told of it, as the event loop would tell them.
    static void Use(zol::UiLanguage language)
    {
        zol::UseLanguage(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;
};

// Answers the window's dialogs from queued replies and records what was shown.
class FakeDialogs : public Dialogs {
public:
    QString romToOpen, sourcesToOpen, mapToImport, mapToExport, copyToSave, pictureToImport;
    // The answers to "Exporter un patch…", and what its two dialogs offered first.
    QString patchOriginal, patchToExport, patchOriginalOffered, patchOffered;
    std::deque<SaveAnswer> saveAnswers;
    int saveQuestions = 0;
    std::deque<DiskAnswer> diskAnswers;
    // Whether each question about the file changed on disk said a reload drops unsaved changes.
    std::vector<bool> diskQuestions;
    int invalidRomWarnings = 0;
    QString invalidRomDetail;
    QStringList errors;
    int modalRuns = 0;
    // The answers to "Remplacer la tile", and the tile each question offered first.
    std::deque<std::optional<int>> tilesToReplace;
    std::vector<int> replaceSuggestions;
    std::function<void(QDialog &)> onModal;
    // The colour dialog's answer, nothing for Cancel, and the colour it was started from.
    std::optional<QColor> colourToChoose;
    QColor colourOffered;

    QString chooseRomToOpen(QWidget *) override { return romToOpen; }
    QString chooseSourcesToOpen(QWidget *) override { return sourcesToOpen; }
    QString chooseMapToImport(QWidget *) override { return mapToImport; }
    QString chooseMapToExport(QWidget *) override { return mapToExport; }
    QString chooseCopyToSave(QWidget *) override { return copyToSave; }
    QString choosePatchOriginal(QWidget *, const QString &suggested) override
    {
        patchOriginalOffered = suggested;
        return patchOriginal;
    }
    QString choosePatchToExport(QWidget *, const QString &suggested) override
    {
        patchOffered = suggested;
        return patchToExport;
    }
    QString choosePictureToImport(QWidget *) override { return pictureToImport; }
    SaveAnswer askSaveChanges(QWidget *) override;
    DiskAnswer askFileChangedOnDisk(QWidget *, bool reloadDropsEdits) override;
    void warnInvalidRom(QWidget *, const QString &detail) override
    {
        ++invalidRomWarnings;
        invalidRomDetail = detail;
    }
    void showError(QWidget *, const QString &message) override { errors << message; }
    std::optional<int> chooseTileToReplace(QWidget *, int suggested) override;
    void runModal(QDialog &dialog) override;
    std::optional<QColor> chooseColour(QWidget *, const QColor &initial) override
    {
        colourOffered = initial;
        return colourToChoose;
    }
};

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    const zol::Document &document() const { return window->document(); }
    // The open image's version; nothing while no image is open.
    std::optional<zol::Version> game() const;
    QAction *action(const char *name) const;
    template <typename Control>
    Control *control(const char *name) const
    {
        return window->findChild<Control *>(QLatin1String(name));
    }
    QWidget *widget(const char *name) const { return control<QWidget>(name); }
    // The map, with the highlight and the markers over it.
    const MapCanvas *canvas() const { return control<MapCanvas>("MapBox1"); }

    // Writes an image with this version byte and opens it through "Ouvrir".
    QString openRom(char versionByte, qint64 size = TestRomSize);
    // Chooses a region in the list, as the user does.
    void chooseRegion(int region);
    void chooseMode(int item);
    void chooseArea(int item);
    QComboBox *areaList() const;

    // The pointer, as the user moves it: each event enters at the window, and Qt picks the
    // control under the pointer (passing through overlays that take no input), keeps a pressed
    // control's grab until the last button is released, and tells controls the pointer entered
    // or left. `pixel` is relative to the named surface and may lie outside it.
    void press(const char *surface, QPoint pixel, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void move(const char *surface, QPoint pixel);
    void release(const char *surface, QPoint pixel, Qt::MouseButton button = Qt::LeftButton);
    // One wheel step at a point of the client area, handed to the window like the platform's
    // own, which passes it to the control under that point.
    void wheel(QPoint formPixel, bool towardUser);
    // What the client area shows, in its own pixels.
    QImage screen() const;

    QTemporaryDir dir;
    FakeDialogs *dialogs;
    std::unique_ptr<TMainForm> window;

private:
    QPoint inWindow(const QWidget *surface, QPoint pixel) const;
    void sendPointer(QEvent::Type type, Qt::MouseButton button, QPoint at,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void sendCrossing(QEvent::Type type, QPoint at);

    Qt::MouseButtons heldButtons_;
    bool pointerInside_ = false;
    QPoint pointer_;
};

// A tile picture of one colour.
QImage Filled(QRgb colour);
// A mouse event sent straight to a control that is not in the window, such as a dialog's.
void SendMouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held);

// Calls `choose` on the real dialogs, checks the file dialog it shows with `check`, then
// cancels it: the dialog must show, and cancelled choose nothing.
void CheckFileDialog(const std::function<QString(QtDialogs &)> &choose, const std::function<void(QFileDialog *)> &check);
