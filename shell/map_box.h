#pragma once

#include <QImage>
#include <QWidget>

// The surface that shows the town map and reports the pointer over it.
class MapBox : public QWidget {
    Q_OBJECT
public:
    explicit MapBox(QWidget *parent);

    // Shows the picture, which is drawn elsewhere and outlives this surface.
    void showPicture(const QImage *picture);
    // Puts the part of the picture that changed on screen.
    void refresh(const QRect &changed);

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
    const QImage *picture_ = nullptr;
};
