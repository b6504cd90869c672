#pragma once

#include <QImage>
#include <QWidget>

// The surface that shows the town map and reports the pointer over it.
class MapBox : public QWidget {
    Q_OBJECT
public:
    explicit MapBox(QWidget *parent);

    // Shows the picture; `changed` is the part that differs from what is on screen.
    void setPicture(const QImage &picture, const QRect &changed);

signals:
    void pressed(Qt::MouseButton button, QPoint pixel);
    void moved(QPoint pixel);
    void released();
    void entered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    QImage picture_;
};
