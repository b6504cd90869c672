#include "tests/window/window_helpers.h"

#include "editor/tileset.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

Dialogs::SaveAnswer FakeDialogs::askSaveChanges(QWidget *)
{
    ++saveQuestions;
    if (saveAnswers.empty())
        return SaveAnswer::Cancel;
    const SaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

Dialogs::DiskAnswer FakeDialogs::askFileChangedOnDisk(QWidget *, bool reloadDropsEdits)
{
    diskQuestions.push_back(reloadDropsEdits);
    if (diskAnswers.empty())
        return DiskAnswer::Cancel;
    const DiskAnswer answer = diskAnswers.front();
    diskAnswers.pop_front();
    return answer;
}

std::optional<int> FakeDialogs::chooseTileToReplace(QWidget *, int suggested)
{
    replaceSuggestions.push_back(suggested);
    if (tilesToReplace.empty())
        return std::nullopt;
    const auto tile = tilesToReplace.front();
    tilesToReplace.pop_front();
    return tile;
}

void FakeDialogs::runModal(QDialog &dialog)
{
    ++modalRuns;
    dialog.show();
    // The window closes the dialog when this returns; read what it showed before then.
    if (onModal)
        onModal(dialog);
}

MainWindowTest::MainWindowTest()
{
    // Each test's window starts with the choices a first run has.
    QSettings().clear();
    auto fake = std::make_unique<FakeDialogs>();
    dialogs = fake.get();
    window = std::make_unique<TMainForm>(std::move(fake));
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Qt ignores a move to where it last saw the pointer, which may be where the previous
    // test's window left it: the pointer starts far from the window.
    QWindow *handle = window->windowHandle();
    pointer_ = QPoint(-1000, -1000);
    qt_handleMouseEvent(handle, pointer_, handle->mapToGlobal(pointer_), {}, Qt::NoButton, QEvent::MouseMove,
                        Qt::NoModifier, ++QTest::lastMouseTimestamp);
}

MainWindowTest::~MainWindowTest()
{
    // The next test's window starts with no button held.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (heldButtons_ & button)
            sendPointer(QEvent::MouseButtonRelease, button, pointer_);
    // A test may leave unsaved changes; the window must still close without asking.
    dialogs->saveAnswers.assign(8, Dialogs::SaveAnswer::No);
    window->close();
}

QAction *MainWindowTest::action(const char *name) const
{
    return window->findChild<QAction *>(QLatin1String(name));
}

QString MainWindowTest::openRom(char versionByte, qint64 size)
{
    dialogs->romToOpen = WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom(versionByte, size));
    action("Open1")->trigger();
    return dialogs->romToOpen;
}

void MainWindowTest::chooseRegion(int region)
{
    control<QComboBox>("RegionCombo1")->setCurrentIndex(region);
}

void MainWindowTest::chooseMode(int item)
{
    auto *button = window->findChild<QAbstractButton *>(QStringLiteral("ModeItem%1").arg(item + 1));
    const QPoint at = inWindow(button, QPoint(6, button->height() / 2));
    sendPointer(QEvent::MouseButtonPress, Qt::LeftButton, at);
    sendPointer(QEvent::MouseButtonRelease, Qt::LeftButton, at);
}

std::optional<zol::Version> MainWindowTest::game() const
{
    return document().hasImage() ? std::optional(document().version()) : std::nullopt;
}

QComboBox *MainWindowTest::areaList() const
{
    return control<QComboBox>(game() == zol::Version::Cristal ? "AreaCombo2" : "AreaCombo1");
}

void MainWindowTest::chooseArea(int item)
{
    areaList()->setCurrentIndex(item);
    emit areaList()->activated(item);
}

QPoint MainWindowTest::inWindow(const QWidget *surface, QPoint pixel) const
{
    return surface->mapTo(window.get(), pixel);
}

void MainWindowTest::press(const char *surface, QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    sendPointer(QEvent::MouseButtonPress, button, inWindow(widget(surface), pixel), modifiers);
}

void MainWindowTest::move(const char *surface, QPoint pixel)
{
    sendPointer(QEvent::MouseMove, Qt::NoButton, inWindow(widget(surface), pixel));
}

void MainWindowTest::release(const char *surface, QPoint pixel, Qt::MouseButton button)
{
    sendPointer(QEvent::MouseButtonRelease, button, inWindow(widget(surface), pixel));
}

// Events go in where the platform hands them to Qt (the path of QTest's own window events),
// so Qt's routing decides which control gets them. Qt itself delivers a move first when a
// press or release comes at a new place. Like the platform, the window hears of the pointer
// outside it only while a button is held, and is told when the pointer enters and leaves it.
void MainWindowTest::sendPointer(QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers)
{
    QWindow *handle = window->windowHandle();
    const bool inside = QRect(QPoint(), handle->size()).contains(at);
    Qt::MouseButtons held = heldButtons_;
    if (type == QEvent::MouseButtonPress) {
        ASSERT_FALSE(held & button) << "a button cannot be pressed twice without a release";
        ASSERT_TRUE(inside || held) << "a press outside the window goes to another program";
        held |= button;
    } else if (type == QEvent::MouseButtonRelease) {
        ASSERT_TRUE(held & button) << "only a held button can be released";
        held &= ~button;
    }
    if (inside && !pointerInside_)
        sendCrossing(QEvent::Enter, at);
    if (inside || heldButtons_) {
        QTest::lastMouseTimestamp += 1;
        qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), held, button, type, modifiers,
                            QTest::lastMouseTimestamp);
        if (type == QEvent::MouseButtonRelease)
            QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;  // no press makes a double click
    }
    heldButtons_ = held;
    pointer_ = at;
    if (!inside && pointerInside_ && !held)
        sendCrossing(QEvent::Leave, at);
    QCoreApplication::processEvents();
}

// The platform's word that the pointer entered or left the window.
void MainWindowTest::sendCrossing(QEvent::Type type, QPoint at)
{
    QWindow *handle = window->windowHandle();
    pointerInside_ = type == QEvent::Enter;
    if (pointerInside_) {
        QEnterEvent enter(at, at, handle->mapToGlobal(at));
        QCoreApplication::sendEvent(handle, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(handle, &leave);
    }
}

void MainWindowTest::wheel(QPoint formPixel, bool towardUser)
{
    QWindow *handle = window->windowHandle();
    const QPoint at = inWindow(widget("Form"), formPixel);
    QWheelEvent event(at, handle->mapToGlobal(at), QPoint(), QPoint(0, towardUser ? -120 : 120), heldButtons_,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(handle, &event);
}

QImage MainWindowTest::screen() const
{
    return widget("Form")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Filled(QRgb colour)
{
    QImage tile(zol::TileSize, zol::TileSize, QImage::Format_RGB32);
    tile.fill(colour);
    return tile;
}

void SendMouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void CheckFileDialog(const std::function<QString(QtDialogs &)> &choose, const std::function<void(QFileDialog *)> &check)
{
    QFileDialog *shown = nullptr;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        check(shown);
        shown->reject();
    });
    QtDialogs real;
    EXPECT_EQ(choose(real), QString()) << "cancelling chooses nothing";
    EXPECT_NE(shown, nullptr);
}
