#pragma once

#include <QBasicTimer>
#include <QFrame>
#include <QString>

// A status bar panel: one line of text in a sunken frame, placed as a framed label places it.
// A new text repaints the text alone: the frame is drawn only when something uncovers it.
// Texts that follow each other faster than the screen refreshes (the pointer crossing the
// map) are drawn once per refresh: the first at once, the last within one frame.
class StatusPanel : public QFrame {
public:
    explicit StatusPanel(QWidget *parent);

    QString text() const { return text_; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void showText();

    QString text_;
    QBasicTimer frame_;
    bool textPending_ = false;
};
