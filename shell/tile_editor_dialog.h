#pragma once
// "Éditer la tile…": one of the image's map tiles enlarged, 8 x 8 game pixels in the four
// colours of its palette. The left button paints the chosen colour, the right one picks it;
// each stroke is one step of the window's history, and the map and palette follow live.

#include "editor/document.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class TileCanvas;

class TileEditorDialog : public QDialog {
    Q_OBJECT
public:
    // The tile as drawn in colour set `colourSet`, the one the window shows.
    TileEditorDialog(zol::Document &document, int tile, int colourSet, QWidget *parent);

    int chosenShade() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ChooseShade(int shade);
    void CanvasPressed(Qt::MouseButton button, QPoint pixel);
    void CanvasMoved(QPoint pixel);
    void PaletteChosen(int palette);
    // Draws the tile, the swatches and the palette choice from the document.
    void ShowTile();

    zol::Document &document_;
    const int tile_;
    const int colourSet_;
    TileCanvas *canvas_;
    QButtonGroup *swatches_;
    QComboBox *palette_;
};
