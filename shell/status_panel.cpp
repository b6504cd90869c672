#include "shell/status_panel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>

namespace {

// The time between two refreshes of the screen showing the panel.
int FrameMilliseconds(const QWidget &panel)
{
    const QScreen *screen = panel.screen();
    const qreal rate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
    return std::max(1, int(1000 / rate));
}

}  // namespace

StatusPanel::StatusPanel(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    // Each panel paints its own background, so a new text repaints nothing beneath it.
    setAutoFillBackground(true);
}

void StatusPanel::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    if (frame_.isActive())
        textPending_ = true;
    else
        showText();
}

// A hidden panel draws its text when it is shown, so the frame starts only on screen.
void StatusPanel::showText()
{
    update(contentsRect());
    if (isVisible())
        frame_.start(FrameMilliseconds(*this), this);
}

void StatusPanel::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != frame_.timerId()) {
        QFrame::timerEvent(event);
        return;
    }
    frame_.stop();
    if (std::exchange(textPending_, false))
        showText();
}

void StatusPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!contentsRect().contains(event->rect()))
        drawFrame(&painter);
    // Like a framed label, the text starts half an "x" inside the frame.
    QRect textArea = contentsRect();
    textArea.setLeft(textArea.left() + fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
    style()->drawItemText(&painter, textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight,
                          palette(), isEnabled(), text_, foregroundRole());
}
