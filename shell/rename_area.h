#pragma once

#include "editor/document.h"

#include <QObject>

class Dialogs;
class QAction;
class QMenu;
class QWidget;

// "Edition → Renommer la zone…" (F2): in the area mode, renames the chosen area through its
// dialog, unless the image is read-only.
class RenameAreaItem : public QObject {
    Q_OBJECT
public:
    RenameAreaItem(QMenu *edit, zol::Document &document, Dialogs &dialogs, QWidget *window);

    void setAreaMode(bool areaMode);
    void retranslate();

private:
    void update();
    void rename();

    zol::Document &document_;
    Dialogs &dialogs_;
    QWidget *window_;
    QAction *item_;
    bool areaMode_ = false;
};
