// What a pointer move over the map puts back on screen: only what changed.
#include "tests/window/window_helpers.h"

#include <QApplication>

using namespace zol;

namespace {

// The names of the widgets that paint while it lives.
class PaintLog : public QObject {
public:
    PaintLog() { qApp->installEventFilter(this); }
    ~PaintLog() override { qApp->removeEventFilter(this); }

    QStringList painted() const
    {
        QApplication::processEvents();
        return painted_;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted_ << watched->objectName();
        return false;
    }

private:
    QStringList painted_;
};

class Repaint : public MainWindowTest {
protected:
    Repaint()
    {
        openRom('G');
        chooseRegion(Johto);
        QApplication::processEvents();
    }
};

TEST_F(Repaint, ANewStatusTextRepaintsItsPanelAndNotTheBar)
{
    move("MapBox1", {40, 20});
    QApplication::processEvents();
    const PaintLog log;
    move("MapBox1", {56, 20});
    const QStringList painted = log.painted();
    EXPECT_TRUE(painted.contains(QStringLiteral("Panel0")));
    for (const char *name : {"StatusBar1", "Panel1", "Form", "MainForm"})
        EXPECT_FALSE(painted.contains(QLatin1String(name))) << name;
}

TEST_F(Repaint, PaintingWithinACellRepaintsNothing)
{
    move("MapBox1", {40, 20});
    press("MapBox1", {40, 20});
    QApplication::processEvents();
    const PaintLog log;
    for (const QPoint pixel : {QPoint(41, 21), QPoint(47, 31), QPoint(32, 16)})
        move("MapBox1", pixel);
    EXPECT_EQ(log.painted(), QStringList());
    release("MapBox1", {32, 16});
}

}  // namespace
