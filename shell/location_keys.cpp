/*
 * Turns arrow key presses on the map widget into one-unit moves of the chosen area, by filtering
 * the widget's events before it sees them. Keys are taken only once setAreaMode has turned the
 * area mode on; each move goes through the document, and one it refuses comes out as the failed
 * signal.
 */
#include "shell/location_keys.h"

#include "editor/area_markers.h"
#include "wording/file_errors.h"

#include <QKeyEvent>
#include <QWidget>

using namespace zol;

LocationKeys::LocationKeys(Document &document, QWidget *map) : QObject(map), document_(document), map_(map)
{
    map_->installEventFilter(this);
}

void LocationKeys::setAreaMode(bool areaMode)
{
    areaMode_ = areaMode;
    // In the map editor mode the map takes no focus, so the lists keep their keys.
    map_->setFocusPolicy(areaMode ? Qt::ClickFocus : Qt::NoFocus);
}

bool LocationKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != map_ || event->type() != QEvent::KeyPress || !areaMode_ || document_.area() < 0 ||
        document_.isReadOnly())
        return QObject::eventFilter(watched, event);
    QPoint step;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    default: return false;
    }
    const TMapLoc from = document_.location();
    const TMapLoc to = SteppedLocation(from, step.x(), step.y());
    // SteppedLocation gave the same place back, so there is no move to make; the key is still
    // consumed.
    if (to.XPos == from.XPos && to.YPos == from.YPos)
        return true;
    if (auto error = document_.stepArea(document_.area(), to))
        emit failed(FileErrorText(*error));
    return true;
}
