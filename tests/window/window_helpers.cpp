#include "tests/window/window_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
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
    auto fake = std::make_unique<FakeDialogs>();
    dialogs = fake.get();
    window = std::make_unique<TMainForm>(std::move(fake));
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

MainWindowTest::~MainWindowTest()
{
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

void MainWindowTest::chooseRegion(zol::Region region)
{
    control<QComboBox>("RegionCombo1")->setCurrentIndex(region);
}

void MainWindowTest::chooseMode(int item)
{
    auto *button = window->findChild<QAbstractButton *>(QStringLiteral("ModeItem%1").arg(item + 1));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QComboBox *MainWindowTest::areaList() const
{
    return control<QComboBox>(state().Game == zol::Version::Cristal ? "AreaCombo2" : "AreaCombo1");
}

void MainWindowTest::chooseArea(int item)
{
    areaList()->setCurrentIndex(item);
    emit areaList()->activated(item);
}

void MainWindowTest::sendMouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, QPoint pixel)
{
    if (type == QEvent::MouseButtonPress)
        heldButtons_ |= button;
    else if (type == QEvent::MouseButtonRelease)
        heldButtons_ &= ~button;
    QMouseEvent event(type, pixel, target->mapToGlobal(pixel), button, heldButtons_, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(target, &event);
}

void MainWindowTest::press(const char *surface, QPoint pixel, Qt::MouseButton button)
{
    sendMouse(widget(surface), QEvent::MouseButtonPress, button, pixel);
}

// Moves go straight to the surface, as they do while it holds the pointer; the first move
// onto a surface tells it the pointer entered.
void MainWindowTest::move(const char *surface, QPoint pixel)
{
    QWidget *target = widget(surface);
    if (hovered_ != target) {
        hovered_ = target;
        QEnterEvent enter(pixel, pixel, target->mapToGlobal(pixel));
        QApplication::sendEvent(target, &enter);
    }
    sendMouse(target, QEvent::MouseMove, Qt::NoButton, pixel);
}

void MainWindowTest::release(const char *surface, QPoint pixel, Qt::MouseButton button)
{
    sendMouse(widget(surface), QEvent::MouseButtonRelease, button, pixel);
}

void MainWindowTest::wheel(QPoint formPixel, bool towardUser)
{
    QWidget *form = widget("Form");
    QWidget *target = form->childAt(formPixel);
    if (!target)
        target = form;
    const QPoint local = target->mapFrom(form, formPixel);
    QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, towardUser ? -120 : 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(target, &event);
}

QImage MainWindowTest::screen() const
{
    return widget("Form")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
