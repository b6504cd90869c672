#pragma once

#include "editor/document.h"

#include <QObject>
#include <QSet>

class QComboBox;
class QGroupBox;

// The area mode's panel: the list of the game's named areas. Or and Argent share one list;
// Cristal, with one area more, has its own in the same place.
class AreaPanel : public QObject {
    Q_OBJECT
public:
    AreaPanel(QGroupBox *group, QComboBox *orArgentList, QComboBox *cristalList);

    // Puts the image's area names in its version's list: its own names, or the French games'
    // names for a French image, in place of whatever an earlier image left there.
    void fill(const zol::Document &document);
    // Shows the list of the version's areas.
    void showFor(zol::Version version);
    void hide();
    // The version's list, whether shown or not.
    QComboBox *list(zol::Version version) const;

signals:
    // The user chose area-list item `item`, perhaps the one already chosen.
    void chosen(int item);

private:
    void AreaCombo1Change(int item);

    QGroupBox *group_;
    QComboBox *orArgentList_;
    QComboBox *cristalList_;
    // The lists that hold an image's own names rather than the French games'.
    QSet<QComboBox *> holdsStoredNames_;
};
