#include "bench/floors.h"

#include <QFile>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QRadioButton>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

qsizetype DifferingBytes(const QByteArray &a, const QByteArray &b)
{
    qsizetype differing = std::abs(a.size() - b.size());
    for (qsizetype at = 0; at < std::min(a.size(), b.size()); ++at)
        differing += a[at] != b[at];
    return differing;
}

QByteArray ReadImage(const QString &romPath)
{
    QFile rom(romPath);
    rom.open(QIODevice::ReadOnly);
    QByteArray bytes = rom.readAll();
    // A failed open ends here too, since readAll then returns no bytes.
    if (bytes.isEmpty())
        qFatal("the floor could not read its image");
    return bytes;
}

QImage ReadAndDecode(const QString &romPath, const QString &tilesetPath)
{
    ReadImage(romPath);
    QImage tiles(tilesetPath, "BMP");
    if (tiles.isNull())
        qFatal("the open floor could not read its tile set");
    return tiles;
}

BareControlsWindow::BareControlsWindow()
{
    resize(392, 392);
    auto *region = new QGroupBox(QStringLiteral("Région"), this);
    region->setGeometry(8, 8, 121, 48);
    (new QComboBox(region))->addItems({QStringLiteral("Johto"), QStringLiteral("Kanto")});
    auto *tile = new QGroupBox(QStringLiteral("Tile"), this);
    tile->setGeometry(136, 8, 41, 48);
    (new QLabel(tile))->setGeometry(11, 4, 16, 16);
    auto *mode = new QGroupBox(QStringLiteral("Mode"), this);
    mode->setGeometry(320, 8, 67, 48);
    (new QRadioButton(QStringLiteral("1"), mode))->setGeometry(4, 16, 28, 20);
    (new QRadioButton(QStringLiteral("2"), mode))->setGeometry(34, 16, 28, 20);
    tiles_ = new QLabel(this);
    tiles_->setGeometry(336, 72, 51, 272);
    map_ = new BareMapWidget({}, this);
    map_->move(8, 64);
    controls_ = {region, tile, mode, tiles_, map_};
    for (QWidget *control : controls_)
        control->hide();
}

void BareControlsWindow::showControls(const QImage &tiles)
{
    tiles_->setPixmap(QPixmap::fromImage(tiles));
    for (QWidget *control : controls_)
        if (control != map_)
            control->show();
}

void BareControlsWindow::showMap(const QImage &sheet)
{
    std::vector<QImage> tiles;
    for (int tile = 0; tile < 48; ++tile)
        tiles.push_back(sheet.copy(tile % 16 * 16, tile / 16 * 16, 16, 16).convertToFormat(QImage::Format_RGB32));
    map_->setTiles(std::move(tiles));
    map_->drawAll();
    map_->show();
}

void WriteSyncRename(const QString &path, const QByteArray &bytes, bool flushFolder)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".new";
    const int file = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Each later step runs only while `written` holds, and a short write counts as a failure.
    bool written = file >= 0 && ::write(file, bytes.constData(), bytes.size()) == bytes.size();
    // Flushed before the rename, so the target's name never points at data still missing from the
    // disk.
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

BareCellWidget::BareCellWidget(const QImage &tileA, const QImage &tileB, int zoom)
    : picture_(160 * zoom, 144 * zoom, QImage::Format_RGB32), tiles_{tileA, tileB}, cellSize_(8 * zoom)
{
    picture_.fill(Qt::black);
    // Qt need not erase the background, because the picture covers the whole fixed-size widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves made with no button held would not arrive.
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
    // Integer division snaps to the cell's corner: with 16-pixel cells, (37, 50) gives (32, 48).
    const QRect cell(pixel.x() / cellSize_ * cellSize_, pixel.y() / cellSize_ * cellSize_, cellSize_, cellSize_);
    QPainter(&picture_).drawImage(cell, tiles_[next_]);
    next_ = 1 - next_;
    update(cell);
}

BareMapWidget::BareMapWidget(std::vector<QImage> tiles, QWidget *parent)
    : QWidget(parent), picture_(320, 288, QImage::Format_RGB32), tiles_(std::move(tiles))
{
    picture_.fill(Qt::black);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(picture_.size());
}

void BareMapWidget::drawAll()
{
    QPainter painter(&picture_);
    for (int cell = 0; cell < 360; ++cell)
        painter.drawImage(QPoint(cell % 20 * 16, cell / 20 * 16), tiles_[size_t(cell) % tiles_.size()]);
    update();
}

void BareMapWidget::paintEvent(QPaintEvent *event)
{
    QPainter(this).drawImage(event->rect(), picture_, event->rect());
}

void BareMapWidget::mousePressEvent(QMouseEvent *)
{
    drawAll();
}
