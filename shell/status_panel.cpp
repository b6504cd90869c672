#include "shell/status_panel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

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
    update(contentsRect());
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
