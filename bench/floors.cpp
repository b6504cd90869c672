#include "bench/floors.h"

#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include <fcntl.h>
#include <unistd.h>

void ReadAndDecode(const QString &romPath, const QString &tilesetPath)
{
    QFile rom(romPath);
    rom.open(QIODevice::ReadOnly);
    const QByteArray bytes = rom.readAll();
    const QImage tiles(tilesetPath, "BMP");
    if (bytes.isEmpty() || tiles.isNull())
        qFatal("the open floor could not read its files");
}

void WriteSyncRename(const QString &path, const QByteArray &bytes, bool flushFolder)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".new";
    const int file = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = file >= 0 && ::write(file, bytes.constData(), bytes.size()) == bytes.size();
    written = written && ::fdatasync(file) == 0;
    if (file >= 0)
        ::close(file);
    written = written && ::rename(temporary.constData(), target.constData()) == 0;
    if (written && flushFolder) {
        const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        written = folder >= 0 && ::fsync(folder) == 0;
        if (folder >= 0)
            ::close(folder);
    }
    if (!written)
        qFatal("the save floor could not write its file");
}

BareCellWidget::BareCellWidget(const QImage &tileA, const QImage &tileB)
    : picture_(320, 288, QImage::Format_RGB32), tiles_{tileA, tileB}
{
    picture_.fill(Qt::black);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(picture_.size());
}

void BareCellWidget::paintEvent(QPaintEvent *event)
{
    QPainter(this).drawImage(event->rect(), picture_, event->rect());
}

void BareCellWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pixel = event->position().toPoint();
    const QRect cell(pixel.x() / 16 * 16, pixel.y() / 16 * 16, 16, 16);
    QPainter(&picture_).drawImage(cell.topLeft(), tiles_[next_]);
    next_ = 1 - next_;
    update(cell);
}
