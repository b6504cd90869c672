#pragma once
// The least work each measured action could do, written with nothing of the editor's own:
// what the editor's actions are measured against.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>

// Opening: the whole image file read, and the tile set's BMP decoded.
void ReadAndDecode(const QString &romPath, const QString &tilesetPath);

// Saving: the bytes written to a new file beside the target, flushed to the disk and renamed
// over the target; with flushFolder, the folder is flushed too so the rename itself lasts.
void WriteSyncRename(const QString &path, const QByteArray &bytes, bool flushFolder);

// Painting: a bare window that shows a 320 x 288 picture and, on each pointer move, draws a
// 16 x 16 tile into the cell under the pointer and repaints that cell alone.
class BareCellWidget : public QWidget {
public:
    BareCellWidget(const QImage &tileA, const QImage &tileB);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage picture_;
    QImage tiles_[2];
    int next_ = 0;
};
