// The start-up floor: a bare Qt main window with the editor's menu and status bar, in the
// same style, until it is first shown.
#include "bench/first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QMainWindow window;
    auto *client = new QWidget(&window);
    client->setFixedSize(392, 392);
    window.setCentralWidget(client);
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("Fichier"));
    file->addAction(QStringLiteral("Ouvrir"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addAction(QStringLiteral("Sauvegarder"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addAction(QStringLiteral(" "));
    file->addAction(QStringLiteral("Importer Worldmap"));
    file->addAction(QStringLiteral("Exporter Worldmap"));
    file->addAction(QStringLiteral(" "));
    file->addAction(QStringLiteral("Quitter"))->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    QMenu *edit = window.menuBar()->addMenu(QStringLiteral("Edition"));
    edit->addAction(QStringLiteral("Annuler"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    edit->addAction(QStringLiteral("Rétablir"))
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    window.menuBar()->addMenu(QStringLiteral("Aide"))->addAction(QStringLiteral("Manuel"))->setShortcut(Qt::Key_F1);
    window.menuBar()->addAction(QStringLiteral("A propos"));

    auto *bar = new QStatusBar(client);
    bar->setGeometry(0, 369, 392, 23);
    bar->setSizeGripEnabled(false);
    auto *left = new QLabel(bar);
    left->setFixedWidth(260);
    auto *right = new QLabel(QStringLiteral("Aucune Rom chargée"), bar);
    right->setMinimumWidth(130);
    for (QLabel *panel : {left, right})
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    bar->addWidget(left);
    bar->addWidget(right, 1);

    QuitAfterFirstPaint quit(window);
    window.show();
    return QApplication::exec();
}
