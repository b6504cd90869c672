#pragma once

#include "editor/document.h"

#include <QObject>

class QWidget;

// The arrow keys over the map in the area mode: each moves the chosen area's location by one
// unit, unless the image is read-only. A press on the map in that mode gives the map the
// keyboard focus, so they reach it.
class LocationKeys : public QObject {
    Q_OBJECT
public:
    LocationKeys(zol::Document &document, QWidget *map);

    void setAreaMode(bool areaMode);

signals:
    void failed(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    zol::Document &document_;
    QWidget *map_;
    bool areaMode_ = false;
};
