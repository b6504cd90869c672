/*
 * Keeps a list of area markers and a picture of them, repaints from that picture, and answers
 * pointer events sent to the map box. Document changes, the menu item and the mode switch all end
 * in refresh(), which rebuilds list and picture together, so what is drawn and what the pointer
 * finds agree. While the list is empty the view is hidden and the event filter steps aside.
 */
#include "shell/area_markers_view.h"

#include "shell/map_box.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QToolTip>

using namespace zol;

namespace {

const QString AllAreasKey = QStringLiteral("view/allAreas");
constexpr int Margin = SmallMarkerSize / 2;

}  // namespace

AreaMarkersView::AreaMarkersView(const Document &document, MapBox *box, QWidget *overlayAbove)
    : QWidget(box->parentWidget()), document_(document), box_(box)
{
    stackUnder(overlayAbove);
    setObjectName(QStringLiteral("AreaMarkers1"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The view extends past the box by Margin on each side, which makes mapOrigin() the point
    // (Margin, Margin).
    setGeometry(box->geometry().adjusted(-Margin, -Margin, Margin, Margin));
    hide();
    // Made once, after setGeometry(), because it takes the view's final size.
    picture_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    box_->installEventFilter(this);
    connect(&document, &Document::areaChanged, this, &AreaMarkersView::refresh);
    connect(&document, &Document::regionLoaded, this, &AreaMarkersView::refresh);
}

void AreaMarkersView::addItem(QMenu *menu)
{
    QAction *item = menu->addAction(QStringLiteral("Toutes les &zones"));
    item->setObjectName(QStringLiteral("AllAreas1"));
    item->setCheckable(true);
    item->setChecked(QSettings().value(AllAreasKey, false).toBool());
    // Called directly because the toggled connection is made only below, so restoring the setting
    // does not write it back.
    setWanted(item->isChecked());
    connect(item, &QAction::toggled, this, [this](bool checked) {
        QSettings().setValue(AllAreasKey, checked);
        setWanted(checked);
    });
}

void AreaMarkersView::setWanted(bool wanted)
{
    wanted_ = wanted;
    refresh();
}

void AreaMarkersView::setAreaMode(bool areaMode)
{
    areaMode_ = areaMode;
    refresh();
}

QPoint AreaMarkersView::mapOrigin() const
{
    return box_->pos() - pos();
}

// Read again from the image on every change, so markers follow presses, steps, undo and redo.
void AreaMarkersView::refresh()
{
    // Taken before the list is cleared: going from some markers to none must still reach
    // setVisible(false).
    const bool shown = !markers_.isEmpty();
    markers_.clear();
    if (wanted_ && areaMode_ && document_.hasImage() && document_.region())
        markers_ = RegionMarkers(document_.rom(), *document_.region(), document_.area());
    // Nothing shown before or now, as in the map mode: the picture would stay unseen.
    if (!shown && markers_.isEmpty())
        return;
    QList<TMapLoc> locations;
    for (const AreaLocation &area : markers_)
        locations.append(area.location);
    picture_.fill(Qt::transparent);
    DrawMarkers(picture_, locations, mapOrigin());
    setVisible(!markers_.isEmpty());
    update();
}

void AreaMarkersView::paintEvent(QPaintEvent *event)
{
    QPainter(this).drawImage(event->rect(), picture_, event->rect());
}

bool AreaMarkersView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != box_ || markers_.isEmpty())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (const auto area = MarkerNear(markers_, help->pos()))
            QToolTip::showText(help->globalPos(), MarkerToolTip(*area), box_);
        else
            QToolTip::hideText();
        return true;
    }
    // A Ctrl+press chooses the area under it and never moves one, even away from every marker.
    if (event->type() == QEvent::MouseButtonPress) {
        auto *press = static_cast<QMouseEvent *>(event);
        // Returning false passes a plain press on to the map box; returning true further down
        // keeps a Ctrl+press from it.
        if (!(press->modifiers() & Qt::ControlModifier))
            return false;
        if (const auto area = MarkerNear(markers_, press->position().toPoint()))
            emit chosen(area->item);
        return true;
    }
    return false;
}
