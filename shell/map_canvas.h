#pragma once

#include "editor/area_locations.h"
#include "editor/map_transform.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <optional>
#include <vector>

// The town map on screen: the map's picture, the pointer highlight, the chosen area's marker
// and every area's small marker, each placed, drawn and hit-tested through one transform.
// The canvas covers the map and takes the pointer over it alone. What reaches past the map's
// edges is drawn on the parent, beneath the parent's other controls, and lets the pointer through.
class MapCanvas : public QWidget {
    Q_OBJECT
public:
    // What a tool shows over the map: a block of cells about to be put down, drawn opaque or
    // see-through, or a dashed frame around the cells chosen.
    struct ToolOverlay {
        // In columns and rows; it may reach past the map, which cuts it.
        QRect cells;
        // The cells' picture at the picture's scale; none for a frame alone.
        QImage picture;
        bool seeThrough = false;
        bool framed = false;
    };

    explicit MapCanvas(QWidget *parent);

    const zol::MapTransform &transform() const { return transform_; }
    // Draws the map at this many screen pixels to a game pixel, and takes its size.
    void setScale(int scale);
    void setGridShown(bool shown);
    bool gridShown() const { return gridShown_; }
    void showToolOverlay(const ToolOverlay &overlay);
    void hideToolOverlay();

    // Shows the picture, drawn elsewhere at the picture's scale, which outlives the canvas.
    void showPicture(const QImage *picture);
    // Puts the whole picture, or a cell of it, on screen again once it was drawn anew.
    void refreshMap();
    void refreshCell(int cell);
    // The same for a rectangle of cells, in columns and rows.
    void refreshCells(const QRect &cells);

    // Puts the highlight on a cell, or on a cell-sized square centred on a location; it shows
    // once the pointer first enters the map.
    void highlightCell(int cell);
    void highlightLocation(zol::TMapLoc location);
    void showMarker(zol::TMapLoc location);
    void hideMarker();
    // The areas whose small markers show, none when empty. While some show, the pointer over
    // one shows its tooltip and a Ctrl+press on one chooses its area.
    void showAreaMarkers(const QList<zol::AreaLocation> &areas);
    // The cells whose tooltip, away from every small marker, is `text`.
    void setCellsToolTip(const std::vector<int> &cells, const QString &text);

    // What the canvas shows, in its parent's pixels.
    bool highlightShown() const { return highlightShown_; }
    // The square the highlight tints.
    QRect highlightRect() const { return highlight_.translated(pos()); }
    bool markerShown() const { return marker_.has_value(); }
    QRect markerRect() const;
    bool areaMarkersShown() const { return !areas_.isEmpty(); }

signals:
    void pressed(Qt::MouseButton button, QPoint pixel);
    void moved(QPoint pixel);
    void released();
    // A Ctrl+press on an area's small marker chose it.
    void chosen(int item);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    void drawPicture(QPainter &painter, const QRect &exposed) const;
    void drawGrid(QPainter &painter) const;
    void drawToolOverlay(QPainter &painter) const;
    // The canvas's pixels the tool's overlay covers.
    QRect toolOverlayRect() const;
    // The canvas's pixels of a rectangle of cells in columns and rows, cut to the map.
    QRect pixelsOf(const QRect &cells) const;
    // The small markers, the highlight and the marker, in that order, in the canvas's pixels.
    void drawOverlays(QPainter &painter, const QRect &exposed) const;
    // Draws what reaches past the map on the parent, beneath its other controls.
    void drawOnParent(const QRegion &exposed);
    // Puts a part of the canvas's plane on screen again, on the canvas or on the parent beyond it.
    void refresh(const QRegion &part);
    void moveHighlight(const QRect &square);
    QRegion areaMarkersRegion() const;

    zol::MapTransform transform_;
    const QImage *picture_ = nullptr;
    QRect highlight_;
    bool highlightShown_ = false;
    std::optional<zol::TMapLoc> marker_;
    QList<zol::AreaLocation> areas_;
    std::vector<int> tipCells_;
    QString cellTip_;
    QImage markerPicture_;
    bool gridShown_ = false;
    std::optional<ToolOverlay> toolOverlay_;
};
