#include "shell/map_canvas.h"

#include "editor/area_markers.h"
#include "wording/document_texts.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <utility>

using namespace zol;

namespace {
// The highlight tints what lies beneath by ANDing each pixel with this colour.
const QColor HighlightColour(54, 149, 218);
// Lines of two colours in turn show over light tiles and dark ones alike.
constexpr int DashLength = 2;
// How much of a block about to be pasted shows, over what it would cover.
constexpr qreal SeeThroughOpacity = 0.6;

// A dashed one-pixel line of black and white.
void DrawTwoColourLine(QPainter &painter, QLine line)
{
    // The white line is solid, so the gaps between the black dashes show white instead of the map.
    // Dash patterns count in pen widths, which makes DashLength a number of pixels here.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(line);
    QPen dashes(Qt::black, 1, Qt::CustomDashLine);
    dashes.setDashPattern({qreal(DashLength), qreal(DashLength)});
    painter.setPen(dashes);
    painter.drawLine(line);
}
}  // namespace

// The parent must not be null, since its paint events are filtered to draw past the map's edges.
// highlight_ is computed from transform_, so transform_ must stay declared before it.
MapCanvas::MapCanvas(QWidget *parent)
    : QWidget(parent), highlight_(transform_.cellRect(0)),
      markerPicture_(SeeThroughMarker().convertToFormat(QImage::Format_ARGB32_Premultiplied))
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    parent->installEventFilter(this);
}

void MapCanvas::setScale(int scale)
{
    // The highlight stays on what it covered until the pointer moves.
    const int before = std::exchange(transform_, MapTransform(QPoint(0, 0), scale)).scale();
    // Multiplying before dividing rounds once: going from scale 2 to 3, a corner at 32 moves to 32
    // * 3 / 2 = 48.
    highlight_ = QRect(highlight_.topLeft() * scale / before, highlight_.size() * scale / before);
    resize(transform_.mapRect().size());
    // Overlays past the edges move with the scale too, and those pixels belong to the parent.
    parentWidget()->update();
    update();
}

void MapCanvas::setGridShown(bool shown)
{
    gridShown_ = shown;
    refreshMap();
}

void MapCanvas::showToolOverlay(const ToolOverlay &overlay)
{
    // The old rectangle has to be read before the assignment, or the pixels the former overlay
    // leaves would not be repainted.
    const QRect before = toolOverlayRect();
    toolOverlay_ = overlay;
    update(QRegion(before) + toolOverlayRect());
}

void MapCanvas::hideToolOverlay()
{
    if (toolOverlay_)
        update(toolOverlayRect());
    toolOverlay_.reset();
}

QRect MapCanvas::toolOverlayRect() const
{
    return toolOverlay_ ? pixelsOf(toolOverlay_->cells) : QRect();
}

QRect MapCanvas::pixelsOf(const QRect &cells) const
{
    const int size = transform_.cellSize();
    // The cut to the map comes last, so a block hanging over an edge yields just its visible part,
    // and one wholly outside yields an empty rectangle.
    return QRect(transform_.origin() + cells.topLeft() * size, cells.size() * size) & transform_.mapRect();
}

void MapCanvas::showPicture(const QImage *picture)
{
    picture_ = picture;
    refreshMap();
}

void MapCanvas::refreshMap()
{
    update(transform_.mapRect());
}

void MapCanvas::refreshCell(int cell)
{
    update(transform_.cellRect(cell));
}

void MapCanvas::refreshCells(const QRect &cells)
{
    update(pixelsOf(cells));
}

void MapCanvas::highlightCell(int cell)
{
    moveHighlight(transform_.cellRect(cell));
}

void MapCanvas::highlightLocation(TMapLoc location)
{
    moveHighlight(transform_.locationSquare(location));
}

void MapCanvas::moveHighlight(const QRect &square)
{
    if (square == highlight_)
        return;
    // The new square is stored even while the highlight is hidden, so that the first entry of the
    // pointer shows it in the right place.
    const QRect left = std::exchange(highlight_, square);
    if (highlightShown_)
        refresh(QRegion(left) + square);
}

void MapCanvas::showMarker(TMapLoc location)
{
    QRegion changed = transform_.markerRect(location);
    if (marker_)
        changed += transform_.markerRect(*marker_);
    marker_ = location;
    refresh(changed);
}

void MapCanvas::hideMarker()
{
    if (!marker_)
        return;
    refresh(transform_.markerRect(*std::exchange(marker_, std::nullopt)));
}

QRect MapCanvas::markerRect() const
{
    return marker_ ? transform_.markerRect(*marker_).translated(pos()) : QRect();
}

void MapCanvas::showAreaMarkers(const QList<AreaLocation> &areas)
{
    const QRegion before = areaMarkersRegion();
    areas_ = areas;
    refresh(before + areaMarkersRegion());
}

QRegion MapCanvas::areaMarkersRegion() const
{
    QRegion region;
    for (const AreaLocation &area : areas_)
        region += transform_.smallMarkerRect(area.location);
    return region;
}

void MapCanvas::refresh(const QRegion &part)
{
    update(part);  // cut to the canvas, and nothing while it is hidden
    // While the canvas is hidden it gets no paint events, so the whole part goes to the parent,
    // matching the test in drawOnParent().
    const QRegion beyond = isHidden() ? part : part - rect();
    if (!beyond.isEmpty())
        parentWidget()->update(beyond.translated(pos()));
}

void MapCanvas::paintEvent(QPaintEvent *event)
{
    // The order matters: the highlight combines with the pixels already there, so the picture, the
    // grid and the tool's overlay must be down first.
    QPainter painter(this);
    drawPicture(painter, event->rect());
    if (gridShown_)
        drawGrid(painter);
    if (toolOverlay_)
        drawToolOverlay(painter);
    drawOverlays(painter, event->rect());
}

void MapCanvas::drawPicture(QPainter &painter, const QRect &exposed) const
{
    const QRect shown = exposed & transform_.mapRect();
    if (!picture_ || shown.isEmpty())
        return;
    // Whole game pixels, so every part is drawn from whole pixels of the picture at any scale.
    const int scale = transform_.scale();
    // Rounds the start down and the end up to whole game pixels, counted from the map's origin. At
    // scale 3, exposed pixels 4 to 10 give a start of 4 / 3 = 1 and an end of (11 + 2) / 3 = 4, so
    // pixels 3 to 11 are drawn. The single pixel added and taken off again is there because a
    // QRect's bottom right corner lies inside it.
    const QPoint start = shown.topLeft() - transform_.origin();
    const QPoint end = shown.bottomRight() + QPoint(1, 1) - transform_.origin();
    const QRect target(transform_.origin() + QPoint(start.x() / scale, start.y() / scale) * scale,
                       transform_.origin() + QPoint((end.x() + scale - 1) / scale, (end.y() + scale - 1) / scale) * scale -
                           QPoint(1, 1));
    const qreal toPicture = qreal(PictureScale) / transform_.scale();
    const QRectF source(QPointF(target.topLeft() - transform_.origin()) * toPicture, QSizeF(target.size()) * toPicture);
    painter.drawImage(QRectF(target), *picture_, source);
}

// One-pixel lines along the first pixels of every cell but those of the map's first row and column.
void MapCanvas::drawGrid(QPainter &painter) const
{
    const QRect map = transform_.mapRect();
    for (int column = 1; column < MapColumns; ++column) {
        const int x = map.left() + column * transform_.cellSize();
        DrawTwoColourLine(painter, QLine(x, map.top(), x, map.bottom()));
    }
    for (int row = 1; row < MapRows; ++row) {
        const int y = map.top() + row * transform_.cellSize();
        DrawTwoColourLine(painter, QLine(map.left(), y, map.right(), y));
    }
}

void MapCanvas::drawToolOverlay(QPainter &painter) const
{
    const int size = transform_.cellSize();
    // The target keeps its full size and the painter clips it instead; cutting the rectangle would
    // squeeze the whole picture into the part that remains. The save and restore keep that clip
    // from reaching the overlays drawn next.
    const QRect target(transform_.origin() + toolOverlay_->cells.topLeft() * size, toolOverlay_->cells.size() * size);
    painter.save();
    painter.setClipRect(transform_.mapRect());
    if (!toolOverlay_->picture.isNull()) {
        painter.setOpacity(toolOverlay_->seeThrough ? SeeThroughOpacity : 1.0);
        painter.drawImage(target, toolOverlay_->picture);
        painter.setOpacity(1.0);
    }
    if (toolOverlay_->framed) {
        const QRect frame = target.adjusted(0, 0, -1, -1);
        // Opposite sides run in the same direction, so their dashes line up.
        for (const QLine &side : {QLine(frame.topLeft(), frame.topRight()), QLine(frame.topRight(), frame.bottomRight()),
                                  QLine(frame.bottomLeft(), frame.bottomRight()), QLine(frame.topLeft(), frame.bottomLeft())})
            DrawTwoColourLine(painter, side);
    }
    painter.restore();
}

void MapCanvas::drawOverlays(QPainter &painter, const QRect &exposed) const
{
    DrawMarkers(painter, transform_, areas_);
    if (highlightShown_ && highlight_.intersects(exposed)) {
        // A white pixel ANDed with the colour becomes the colour itself and a black one stays
        // black. The normal mode must return before the marker is drawn, or it would be ANDed as
        // well.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.fillRect(highlight_, HighlightColour);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (marker_ && transform_.markerRect(*marker_).intersects(exposed))
        painter.drawImage(transform_.markerRect(*marker_), markerPicture_);
}

void MapCanvas::drawOnParent(const QRegion &exposed)
{
    if (!highlightShown_ && !marker_ && areas_.isEmpty())
        return;
    const QRegion beyond = isHidden() ? exposed : exposed - rect();
    if (beyond.isEmpty())
        return;
    QPainter painter(parentWidget());
    painter.translate(pos());
    // The clip is set after the translation because the region is in canvas pixels. It leaves out
    // the visible canvas, so the highlight is not applied twice.
    painter.setClipRegion(beyond);
    drawOverlays(painter, beyond.boundingRect());
}

bool MapCanvas::eventFilter(QObject *watched, QEvent *event)
{
    // The filter runs before the parent handles its paint event, and the event is then passed on,
    // so the parent still paints. Its region is in parent pixels and is shifted into the canvas's.
    if (watched == parentWidget() && event->type() == QEvent::Paint)
        drawOnParent(static_cast<QPaintEvent *>(event)->region().translated(-pos()));
    return QWidget::eventFilter(watched, event);
}

void MapCanvas::setCellsToolTip(const std::vector<int> &cells, const QString &text)
{
    tipCells_ = cells;
    cellTip_ = text;
}

bool MapCanvas::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip || (areas_.isEmpty() && tipCells_.empty()))
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const auto cell = transform_.cellAt(help->pos());
    // A small marker wins over the cell beneath it. Where neither applies, a tip still showing
    // from an earlier spot is taken down.
    if (const auto area = MarkerNear(areas_, transform_, help->pos()))
        QToolTip::showText(help->globalPos(), MarkerToolTip(*area), this);
    else if (cell && std::find(tipCells_.begin(), tipCells_.end(), *cell) != tipCells_.end())
        QToolTip::showText(help->globalPos(), cellTip_, this);
    else
        QToolTip::hideText();
    return true;
}

void MapCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPoint pixel = event->position().toPoint();
    // A Ctrl+press chooses the area under it and never moves one, even away from every marker.
    if (!areas_.isEmpty() && (event->modifiers() & Qt::ControlModifier)) {
        if (const auto area = MarkerNear(areas_, transform_, pixel))
            emit chosen(area->item);
        return;
    }
    emit pressed(event->button(), pixel);
}

void MapCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // Qt keeps sending moves here while a button pressed on the canvas is held, so the pixel may
    // lie outside the map.
    emit moved(event->position().toPoint());
}

void MapCanvas::mouseReleaseEvent(QMouseEvent *)
{
    // This also follows a Ctrl+press that emitted no pressed(), so receivers must accept a release
    // without a press.
    emit released();
}

void MapCanvas::enterEvent(QEnterEvent *)
{
    // Just the first entry repaints; nothing here hides the highlight again when the pointer
    // leaves.
    if (std::exchange(highlightShown_, true))
        return;
    refresh(highlight_);
}
