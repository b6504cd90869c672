#include "shell/manual_window.h"

#include "editor/translations.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Where the build puts docs/ in the program's resources.
const QString ManualFolder = QStringLiteral(":/manual");

QString ManualFile()
{
    return zol::CurrentLanguage() == zol::UiLanguage::English ? QStringLiteral("manual.md")
                                                              : QStringLiteral("manuel.md");
}

}  // namespace

ManualWindow::ManualWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ManualWindow"));
    searchLabel_ = new QLabel(this);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("ManualSearch"));
    search_->setClearButtonEnabled(true);
    searchLabel_->setBuddy(search_);
    next_ = new QPushButton(this);
    next_->setObjectName(QStringLiteral("ManualFindNext"));
    notFound_ = new QLabel(this);
    notFound_->setObjectName(QStringLiteral("ManualNotFound"));
    notFound_->hide();
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("ManualText"));
    text_->setOpenExternalLinks(true);
    text_->setSearchPaths({ManualFolder});

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel_);
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(next_);
    searchRow->addWidget(notFound_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(text_, 1);

    connect(search_, &QLineEdit::returnPressed, this, &ManualWindow::findNext);
    connect(search_, &QLineEdit::textEdited, notFound_, &QWidget::hide);
    connect(next_, &QPushButton::clicked, this, &ManualWindow::findNext);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, &ManualWindow::startSearch);
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this, &ManualWindow::findNext);
    resize(780, 700);
    retranslate();
}

void ManualWindow::startSearch()
{
    search_->setFocus(Qt::ShortcutFocusReason);
    search_->selectAll();
}

void ManualWindow::findNext()
{
    const QString wanted = search_->text();
    if (wanted.isEmpty())
        return;
    bool found = text_->find(wanted);
    if (!found) {
        const QTextCursor before = text_->textCursor();
        text_->moveCursor(QTextCursor::Start);
        found = text_->find(wanted);
        if (!found)
            text_->setTextCursor(before);
    }
    notFound_->setVisible(!found);
}

void ManualWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ManualWindow::retranslate()
{
    setWindowTitle(tr("Manuel de ZOL Town Map Editor"));
    searchLabel_->setText(tr("&Rechercher :"));
    next_->setText(tr("&Suivant"));
    notFound_->setText(tr("Introuvable"));
    loadManual();
}

// The manual of the language in use, its pictures found beside it.
void ManualWindow::loadManual()
{
    QFile file(ManualFolder + QLatin1Char('/') + ManualFile());
    const bool read = file.open(QIODevice::ReadOnly);
    Q_ASSERT(read);
    text_->document()->setMarkdown(QString::fromUtf8(file.readAll()));
}

HelpMenu::HelpMenu(QMainWindow &window, QAction *before) : QMenu(&window)
{
    setObjectName(QStringLiteral("Help1"));
    manual_ = addAction(QString(), this, &HelpMenu::showManual);
    manual_->setObjectName(QStringLiteral("Manual1"));
    manual_->setShortcut(QKeySequence::HelpContents);
    window.menuBar()->insertMenu(before, this);
    retranslate();
}

void HelpMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

void HelpMenu::retranslate()
{
    setTitle(tr("A&ide"));
    manual_->setText(tr("&Manuel"));
}

// One window, brought to the front again when it is already open.
void HelpMenu::showManual()
{
    if (!manualWindow_)
        manualWindow_ = new ManualWindow(parentWidget());
    manualWindow_->show();
    manualWindow_->raise();
    manualWindow_->activateWindow();
}
