#pragma once

#include "shell/item_texts.h"

#include <QObject>

class MapCanvas;
class QAction;
class QMenu;

// "Affichage"'s zoom and grid: how large the map is drawn, and whether lines part its cells.
// Both are remembered from one run to the next.
class ViewItems : public QObject {
    Q_OBJECT
public:
    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 4;
    // The zoom at which the window is laid out as it always was.
    static constexpr int DefaultZoom = 2;

    explicit ViewItems(MapCanvas *canvas);

    // Appends the "Zoom" submenu and "Grille" to the menu.
    void addItems(QMenu *view);
    void retranslate() { texts_.retranslate(); }
    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    // One step in or out, stopping at the ends.
    void stepZoom(int steps);

signals:
    void zoomChanged(int zoom);

private:
    void show(int zoom);

    MapCanvas *canvas_;
    int zoom_ = DefaultZoom;
    QList<QAction *> zoomItems_;
    ItemTexts texts_;
};
