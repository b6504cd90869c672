#pragma once

#include "editor/document.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Renommer la zone": the chosen area's name as the image stores it, its breaks shown as ¯
// and ·, checked as the user types; OK stays disabled while the checks refuse the name.
class RenameDialog : public QDialog {
    Q_OBJECT
public:
    RenameDialog(const zol::Document &document, int item, QWidget *parent);

    // The name typed, breaks as ¯ and ·.
    QString name() const;

private:
    void insertMark(QChar mark);
    void check();

    const zol::Document &document_;
    const int item_;
    // The image's names, or why none can be written.
    const std::variant<zol::NamePool, zol::NameRefusal> pool_;
    QLineEdit *edit_ = nullptr;
    QLabel *message_ = nullptr;
    QPushButton *ok_ = nullptr;
};
