#pragma once

#include <QWidget>

// The pointer highlight: tints what lies beneath by ANDing each pixel with its colour.
// It takes no pointer input, so presses and moves reach the map beneath.
class HilightShape : public QWidget {
public:
    explicit HilightShape(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
