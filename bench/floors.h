#pragma once
// The least work each measured action could do, written with nothing of the editor's own:
// what the editor's actions are measured against.

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

// Opening: the whole image file read, and the tile set's BMP decoded.
QImage ReadAndDecode(const QString &romPath, const QString &tilesetPath);
// Finding the tables: the whole image file read.
QByteArray ReadImage(const QString &romPath);
// Writing a patch: the two images compared, every byte of them.
qsizetype DifferingBytes(const QByteArray &a, const QByteArray &b);

// Opening, on screen: a bare window holding the Qt controls an open shows for the first time,
// hidden until then: group boxes with a drop-down list, two radio buttons and a picture, and
// the tile pictures.
class BareControlsWindow : public QWidget {
public:
    BareControlsWindow();
    // Shows the controls, the tile pictures in the last one.
    void showControls(const QImage &tiles);
    QWidget *tilePicture() const { return tiles_; }

private:
    QList<QWidget *> controls_;
    QLabel *tiles_;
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

// Filling: a bare window that draws the 360 tiles of a 320 x 288 picture once and repaints it.
class BareMapWidget : public QWidget {
public:
    explicit BareMapWidget(const QImage &tile);
    // Draws every cell with the tile and schedules the repaint.
    void drawAll();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
    QImage tile_;
};
