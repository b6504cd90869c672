#pragma once

#include <QPixmap>
#include <QWidget>

// A surface showing one picture at its top-left corner; masked pixels show what lies beneath.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget *parent);

    void setPicture(const QPixmap &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};
