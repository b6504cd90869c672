#pragma once
// The "A propos" box: the program's banner and its credits.

#include <QDialog>

class TAboutForm : public QDialog {
    Q_OBJECT

public:
    // Given a parent, the box opens centred over the parent's window.
    explicit TAboutForm(QWidget *parent = nullptr);
};
