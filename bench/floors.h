#pragma once
// The least work each measured action could do, written with nothing of the editor's own:
// what the editor's actions are measured against.

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>
#include <vector>

// Opening: the whole image file read, and the tile set's BMP decoded.
QImage ReadAndDecode(const QString &romPath, const QString &tilesetPath);
// Finding the tables: the whole image file read.
QByteArray ReadImage(const QString &romPath);
// Writing a patch: the two images compared, every byte of them.
qsizetype DifferingBytes(const QByteArray &a, const QByteArray &b);

// Filling, and the map an open draws: a bare widget that draws the 360 cells of a 320 x 288
// picture from its tile pictures, each cell the next tile, and repaints it; it does so on
// each press of the pointer too.
class BareMapWidget : public QWidget {
public:
    explicit BareMapWidget(std::vector<QImage> tiles = {}, QWidget *parent = nullptr);
    void setTiles(std::vector<QImage> tiles) { tiles_ = std::move(tiles); }
    // Draws every cell and schedules the repaint.
    void drawAll();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage picture_;
    std::vector<QImage> tiles_;
};

// Opening, on screen: a bare window holding the Qt controls an open shows for the first time,
// hidden until then: group boxes with a drop-down list, two radio buttons and a picture, and
// the tile pictures; and a map, hidden until it is drawn.
class BareControlsWindow : public QWidget {
public:
    BareControlsWindow();
    // Shows the controls, the tile pictures in the last one.
    void showControls(const QImage &tiles);
    QWidget *tilePicture() const { return tiles_; }
    // Cuts the sheet's 48 tiles into pictures of their own, and draws the map's cells with them.
    void showMap(const QImage &tiles);
    QWidget *map() const { return map_; }

private:
    QList<QWidget *> controls_;
    QLabel *tiles_;
    BareMapWidget *map_;
};

// Saving: the bytes written to a new file beside the target, flushed to the disk and renamed
// over the target; with flushFolder, the folder is flushed too so the rename itself lasts.
void WriteSyncRename(const QString &path, const QByteArray &bytes, bool flushFolder);

// Painting: a bare window that shows a 320 x 288 picture and, on each pointer move, draws a
// 16 x 16 tile into the cell under the pointer and repaints that cell alone. At another zoom
// than 2 the picture is that much larger and each tile is drawn scaled to its cell.
class BareCellWidget : public QWidget {
public:
    BareCellWidget(const QImage &tileA, const QImage &tileB, int zoom = 2);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage picture_;
    QImage tiles_[2];
    int cellSize_;
    int next_ = 0;
};
