#include "bench/event_loop.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

void ProcessEventsUntilIdle()
{
    struct EventCount : QObject {
        int handled = 0;
        bool eventFilter(QObject *, QEvent *) override
        {
            ++handled;
            return false;
        }
    } events;
    qApp->installEventFilter(&events);
    for (int pass = 0; pass == 0 || events.handled > 0; ++pass) {
        if (pass == 100)
            qFatal("the event loop never became idle");
        events.handled = 0;
        QApplication::processEvents();
    }
    qApp->removeEventFilter(&events);
}

void ProcessEventsUntilPainted(QWidget *widget, const std::function<void()> &first)
{
    struct PaintWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    widget->installEventFilter(&watch);
    if (first)
        first();
    for (int pass = 0; !watch.painted; ++pass) {
        if (pass == 100)
            qFatal("%s was never painted", qPrintable(widget->objectName()));
        QApplication::processEvents();
    }
    widget->removeEventFilter(&watch);
}
