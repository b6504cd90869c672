#pragma once

#include "editor/tileset.h"

#include <QImage>
#include <QWidget>

// The tile palette surface; it paints no background, so its gaps show the window, except at the
// corners of the framed tile.
class TileBox : public QWidget {
    Q_OBJECT
public:
    explicit TileBox(QWidget *parent);

    // The palette of `tileCount` tiles; the box takes the picture's size.
    void setPicture(const QImage &picture, int tileCount);
    // Marks the tile's corners in the gaps around it; a tile past the palette gets no mark.
    void frameTile(int tile);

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
    int tileCount_ = zol::TileCount;
    int framed_ = -1;
};
