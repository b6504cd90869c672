#pragma once
// "Aide → Manuel": the user's manual in the window's language, in a window of its own.

#include <QMenu>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QTextBrowser;

// The manual, read from the program's resources (docs/manuel.md in French, docs/manual.md in
// English, with their pictures), and a search field that finds the next occurrence of a text.
class ManualWindow : public QWidget {
    Q_OBJECT
public:
    explicit ManualWindow(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Ctrl+F: the search field, its text selected to be typed over.
    void startSearch();
    // Enter or F3: selects the next occurrence of the search field's text, from the start
    // again after the last; when the manual holds none, the window says so.
    void findNext();
    void retranslate();
    void loadManual();

    QTextBrowser *text_;
    QLabel *searchLabel_;
    QLineEdit *search_;
    QPushButton *next_;
    QLabel *notFound_;
};

// The "Aide" menu, placed in the menu bar before `before`: "Manuel" (F1) shows the manual.
class HelpMenu : public QMenu {
    Q_OBJECT
public:
    HelpMenu(QMainWindow &window, QAction *before);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showManual();

    QAction *manual_;
    QPointer<ManualWindow> manualWindow_;
};
