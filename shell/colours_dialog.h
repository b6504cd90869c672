#pragma once
// "Couleurs…": the colours of each of the map's palettes as swatches, for Cristal both sets
// (the player's and the girl's), for the three-region hack palette 0 of each player gender
// besides. A swatch is changed through the desktop's colour dialog and
// shows the colour as the game stores it, 5 bits a channel; each change is one step.

#include "editor/document.h"

#include <QDialog>
#include <vector>

class Dialogs;
class QToolButton;

class ColoursDialog : public QDialog {
    Q_OBJECT
public:
    ColoursDialog(zol::Document &document, Dialogs &dialogs, QWidget *parent);

private:
    struct Swatch {
        QToolButton *button;
        int set, palette, index;
    };
    void SwatchClicked(const Swatch &swatch);
    void ShowColours();

    zol::Document &document_;
    Dialogs &dialogs_;
    std::vector<Swatch> swatches_;
};
