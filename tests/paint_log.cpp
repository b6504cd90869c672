/*
 * Records paints and timer events through one event filter on the whole application, which must
 * exist before the log and outlive it. eventFilter fills the containers under the widget's name,
 * so widgets sharing a name share an entry. The paint queries run pending events before reading;
 * timerEvents reads its count as it stands.
 */
#include "tests/paint_log.h"

#include "shell/status_panel.h"

#include <QApplication>
#include <QPaintEvent>

namespace {

QString NameOf(const QObject *object)
{
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

}  // namespace

PaintLog::PaintLog()
{
    qApp->installEventFilter(this);
}

PaintLog::~PaintLog()
{
    qApp->removeEventFilter(this);
}

QStringList PaintLog::painted() const
{
    QApplication::processEvents();
    return painted_;
}

QRegion PaintLog::region(const QString &widget) const
{
    QApplication::processEvents();
    return regions_.value(widget);
}

QStringList PaintLog::panelTexts(const char *panel) const
{
    QApplication::processEvents();
    return panelTexts_.value(QLatin1String(panel));
}

int PaintLog::timerEvents(const char *widget) const
{
    return timerEvents_.value(QLatin1String(widget));
}

bool PaintLog::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    const QString name = NameOf(watched);
    if (event->type() == QEvent::Timer)
        ++timerEvents_[name];
    if (event->type() != QEvent::Paint)
        return false;
    painted_ << name;
    regions_[name] += static_cast<QPaintEvent *>(event)->region();
    // The filter runs before the panel's own paint, so this is the text about to be drawn.
    if (auto *panel = dynamic_cast<StatusPanel *>(watched))
        panelTexts_[name] << panel->text();
    // False lets the event go on to its widget.
    return false;
}
