#include "shell/area_panel.h"

#include "editor/area_names.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSignalBlocker>

using namespace zol;

AreaPanel::AreaPanel(QGroupBox *group, QComboBox *orArgentList, QComboBox *cristalList)
    : QObject(group), group_(group), orArgentList_(orArgentList), cristalList_(cristalList)
{
    // Choosing the area already chosen shows its marker again, after mode "1" hid it.
    connect(orArgentList_, &QComboBox::activated, this, &AreaPanel::AreaCombo1Change);
    connect(cristalList_, &QComboBox::activated, this, &AreaPanel::AreaCombo1Change);
}

void AreaPanel::fill(const Document &document)
{
    QComboBox *areas = list(document.format().version);
    const bool stored = document.showsStoredNames();
    // A list still holding the French games' names needs nothing for a French image.
    if (!stored && !holdsStoredNames_.contains(areas))
        return;
    const QSignalBlocker blocker(areas);
    areas->clear();
    areas->addItems(document.areaNames());
    areas->setCurrentIndex(-1);
    if (stored)
        holdsStoredNames_.insert(areas);
    else
        holdsStoredNames_.remove(areas);
}

void AreaPanel::showFor(Version version)
{
    group_->show();
    const bool cristal = version == Version::Cristal;
    if (!cristal)
        orArgentList_->show();
    orArgentList_->setEnabled(true);
    if (cristal) {
        cristalList_->show();
        // The Or and Argent list lies unseen beneath the Cristal list: it must not take
        // the keyboard focus, where it could change without the user seeing it.
        orArgentList_->setFocusPolicy(Qt::NoFocus);
    }
    cristalList_->setEnabled(true);
}

void AreaPanel::hide()
{
    group_->hide();
}

QComboBox *AreaPanel::list(Version version) const
{
    return version == Version::Cristal ? cristalList_ : orArgentList_;
}

void AreaPanel::AreaCombo1Change(int item)
{
    if (item >= 0)
        emit chosen(item);
}
