#include "shell/rename_area.h"

#include "shell/dialogs.h"
#include "shell/rename_dialog.h"
#include "wording/name_checks.h"

#include <QAction>
#include <QMenu>

using namespace zol;

RenameAreaItem::RenameAreaItem(QMenu *edit, Document &document, Dialogs &dialogs, QWidget *window)
    : QObject(edit), document_(document), dialogs_(dialogs), window_(window)
{
    edit->addSeparator();
    item_ = edit->addAction(QString());
    retranslate();
    item_->setObjectName(QStringLiteral("RenameArea1"));
    item_->setShortcut(QKeySequence(Qt::Key_F2));
    connect(item_, &QAction::triggered, this, &RenameAreaItem::rename);
    connect(&document_, &Document::areaChanged, this, &RenameAreaItem::update);
    connect(&document_, &Document::reloaded, this, &RenameAreaItem::update);
    update();
}

void RenameAreaItem::retranslate()
{
    item_->setText(tr("Re&nommer la zone…"));
}

void RenameAreaItem::setAreaMode(bool areaMode)
{
    areaMode_ = areaMode;
    update();
}

void RenameAreaItem::update()
{
    item_->setEnabled(areaMode_ && document_.hasImage() && !document_.isReadOnly() && document_.area() >= 0);
}

void RenameAreaItem::rename()
{
    update();
    if (!item_->isEnabled())
        return;
    const int item = document_.area();
    RenameDialog dialog(document_, item, window_);
    dialogs_.runModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    if (const auto refusal = document_.renameArea(item, dialog.name()))
        dialogs_.showError(window_, EditRefusalText(*refusal));
}
