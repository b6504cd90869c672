#pragma once

#include <QFrame>
#include <QString>

// A status bar panel: one line of text in a sunken frame, placed as a framed label places it.
// A new text repaints the text alone: the frame is drawn only when something uncovers it.
class StatusPanel : public QFrame {
public:
    explicit StatusPanel(QWidget *parent);

    QString text() const { return text_; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
};
