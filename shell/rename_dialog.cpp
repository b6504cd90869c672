#include "shell/rename_dialog.h"

#include "editor/area_names.h"
#include "rom/area_text.h"
#include "wording/name_checks.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zol;

namespace {

QToolButton *MarkButton(QWidget *parent, const char *name, QChar mark, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QString(mark));
    button->setToolTip(tip);
    return button;
}

}  // namespace

RenameDialog::RenameDialog(const Document &document, int item, QWidget *parent)
    : QDialog(parent), document_(document), item_(item), pool_(document.namePool())
{
    setObjectName(QStringLiteral("RenameDialog1"));
    setWindowTitle(tr("Renommer la zone"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("Nom de « %1 » (zone %2), tel que l'image le stocke :").arg(document.areaNames().value(item)).arg(item),
        this));
    auto *row = new QHBoxLayout;
    edit_ = new QLineEdit(document.storedNameText(item), this);
    edit_->setObjectName(QStringLiteral("NameEdit1"));
    row->addWidget(edit_);
    QToolButton *space = MarkButton(this, "BreakableSpace1", BreakableSpaceMark,
                                    tr("Espace sécable : une espace, ou un retour à la ligne sur la carte"));
    QToolButton *wordBreak =
        MarkButton(this, "WordBreak1", WordBreakMark, tr("Coupure de mot possible, invisible sinon"));
    row->addWidget(space);
    row->addWidget(wordBreak);
    layout->addLayout(row);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("NameCheck1"));
    message_->setWordWrap(true);
    layout->addWidget(message_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("RenameButtons1"));
    ok_ = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(space, &QToolButton::clicked, this, [this] { insertMark(BreakableSpaceMark); });
    connect(wordBreak, &QToolButton::clicked, this, [this] { insertMark(WordBreakMark); });
    connect(edit_, &QLineEdit::textChanged, this, &RenameDialog::check);
    check();
}

QString RenameDialog::name() const
{
    return edit_->text();
}

void RenameDialog::insertMark(QChar mark)
{
    // Goes in at the cursor, replacing any selected text, and emits textChanged, so the check
    // follows by itself.
    edit_->insert(QString(mark));
    edit_->setFocus();
}

void RenameDialog::check()
{
    if (const auto *unreadable = std::get_if<NameRefusal>(&pool_)) {
        message_->setText(NameRefusalText(*unreadable));
        ok_->setEnabled(false);
        return;
    }
    const NameCheck result = document_.checkAreaName(std::get<NamePool>(pool_), item_, edit_->text());
    message_->setText(result.refusal ? NameRefusalText(*result.refusal) : NameWarningsText(result.warnings));
    ok_->setEnabled(!result.refusal);
}
