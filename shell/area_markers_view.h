#pragma once

#include "editor/area_markers.h"
#include "editor/document.h"

#include <QImage>
#include <QWidget>

class MapBox;
class QAction;
class QMenu;

// Every area of the loaded region as a small marker over the map, in the area mode while
// "Toutes les zones" is checked. It lies on the map as a sibling, a little larger than it so
// markers at the map's edges show whole, and lets the pointer through: it reads the pointer
// over the map to show a marker's tooltip and to choose a marker's area on a Ctrl+press.
class AreaMarkersView : public QWidget {
    Q_OBJECT
public:
    // The markers lie above the map and beneath overlayAbove, the first overlay over them.
    AreaMarkersView(const zol::Document &document, MapBox *box, QWidget *overlayAbove);

    // Appends "Toutes les zones" to the menu, checked as it was last left.
    void addItem(QMenu *menu);
    void setAreaMode(bool areaMode);

signals:
    // A Ctrl+press on an area's marker chose it.
    void chosen(int item);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setWanted(bool wanted);
    void refresh();
    QPoint mapOrigin() const;

    const zol::Document &document_;
    MapBox *box_;
    bool wanted_ = false;
    bool areaMode_ = false;
    QList<zol::AreaLocation> markers_;
    QImage picture_;
};
