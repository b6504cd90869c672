#pragma once

#include <QImage>
#include <QWidget>

// The tile palette surface; it paints no background, so its gaps show the window.
class TileBox : public QWidget {
    Q_OBJECT
public:
    explicit TileBox(QWidget *parent);

    void setPicture(const QImage &picture);

signals:
    void pressed(QPoint pixel);
    void moved(QPoint pixel);
    void doubleClicked(QPoint pixel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QImage picture_;
};
