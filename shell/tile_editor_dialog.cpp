/*
 * Shows one tile enlarged and turns mouse and key input into edits of the document. The canvas
 * only reports presses, moves and releases; the dialog turns positions into tile pixels and hands
 * them to the document as a stroke, opened by a left press, carried on by moves and ended by the
 * release or by the dialog closing. Nothing is drawn straight from the input: ShowTile rebuilds
 * the picture, swatches and palette choice from the document at each graphicsChanged. The chosen
 * colour is held by the swatches' button group alone.
 */
#include "shell/tile_editor_dialog.h"

#include "editor/graphics_edits.h"
#include "editor/status_text.h"
#include "wording/graphics_reasons.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolButton>

using namespace zol;

namespace {

// Screen pixels a game pixel takes in the editor.
constexpr int PixelSize = 24;

// The tile's palette number is looked up in the palette map and can exceed the palettes the
// graphics hold; such a tile comes out all black instead of reading past the colour set. `set`
// must be a valid colour set, as it is used as an index directly.
std::array<QRgb, ColoursPerPalette> PaletteColours(const MapGraphics &graphics, int set, int tile)
{
    const int palette = TilePalette(graphics.paletteMap, tile, graphics.paletteThreshold);
    std::array<QRgb, ColoursPerPalette> colours{};
    for (int shade = 0; shade < ColoursPerPalette; ++shade)
        colours[size_t(shade)] = palette < graphics.paletteCount()
                                     ? DecodeColour(graphics.colourSets[size_t(set)][size_t(palette)][size_t(shade)])
                                     : qRgb(0, 0, 0);
    return colours;
}

// The pixmap has the icon size the swatch buttons are given, so the colour fills the icon
// unscaled.
QIcon Swatch(QRgb colour)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(QColor(colour));
    return QIcon(pixmap);
}

}  // namespace

// The enlarged tile: presses, moves and releases in its own pixels.
class TileCanvas : public QWidget {
    Q_OBJECT
public:
    explicit TileCanvas(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("TileCanvas1"));
        setFixedSize(TilePixelsAcross * PixelSize, TilePixelsAcross * PixelSize);
    }
    // Takes one image pixel per game pixel; paintEvent does the enlarging. The repaint is only
    // scheduled here.
    void setPicture(QImage picture)
    {
        picture_ = std::move(picture);
        update();
    }

signals:
    void pressed(Qt::MouseButton button, QPoint pixel);
    void moved(QPoint pixel);
    void released();

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Stretches the small picture over the whole widget. Smoothing is off by default in
        // QPainter, so game pixels keep hard edges.
        painter.drawImage(rect(), picture_);
        // The grey is partly transparent, so the lines show on light and dark colours without
        // hiding them. They start at 1, leaving the outer edge bare.
        painter.setPen(QColor(128, 128, 128, 96));
        for (int line = 1; line < TilePixelsAcross; ++line) {
            painter.drawLine(line * PixelSize, 0, line * PixelSize, height());
            painter.drawLine(0, line * PixelSize, width(), line * PixelSize);
        }
    }
    void mousePressEvent(QMouseEvent *event) override { emit pressed(event->button(), event->position().toPoint()); }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // A move event has no button of its own, so the held buttons are tested. A drag with only
        // the right button held reports nothing.
        if (event->buttons() & Qt::LeftButton)
            emit moved(event->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Only the left button opens a stroke, so letting go of another one in mid-stroke must not
        // end it.
        if (event->button() == Qt::LeftButton)
            emit released();
    }

private:
    QImage picture_;
};

// The document is held by reference and must outlive the dialog; the tile and colour set stay the
// same for the dialog's life.
TileEditorDialog::TileEditorDialog(Document &document, int tile, int colourSet, QWidget *parent)
    : QDialog(parent),
      document_(document),
      tile_(tile),
      colourSet_(colourSet),
      canvas_(new TileCanvas(this)),
      swatches_(new QButtonGroup(this)),
      palette_(new QComboBox(this))
{
    setObjectName(QStringLiteral("TileEditor1"));
    setWindowTitle(tr("Tile %1").arg(HexText(tile, 2)));

    auto *swatchRow = new QHBoxLayout;
    for (int shade = 0; shade < ColoursPerPalette; ++shade) {
        auto *swatch = new QToolButton(this);
        swatch->setObjectName(QStringLiteral("Shade%1").arg(shade + 1));
        swatch->setCheckable(true);
        swatch->setText(QString::number(shade + 1));
        swatch->setToolTip(tr("Couleur %1 (touche %1)").arg(shade + 1));
        swatch->setIconSize(QSize(24, 24));
        // The button's id is the shade itself, counted from 0, while its text and key count from
        // 1: the button marked 3 has id 2.
        swatches_->addButton(swatch, shade);
        swatchRow->addWidget(swatch);
    }
    // One swatch is checked from the start, and the exclusive group then keeps one checked, so
    // chosenShade has a real shade to return.
    swatches_->button(ColoursPerPalette - 1)->setChecked(true);

    palette_->setObjectName(QStringLiteral("TilePalette1"));
    const MapGraphics *graphics = document_.editableGraphics();
    // Items are added in palette order, so an item's index is its palette number; PaletteChosen
    // and ShowTile rely on that. Without editable graphics the list stays empty.
    for (int palette = 0; graphics && palette < graphics->paletteCount(); ++palette)
        palette_->addItem(PaletteName(palette));
    // A refusal concerns the pixels, so only the canvas and swatches are disabled; ShowTile
    // decides separately whether the palette can be chosen.
    if (const auto &refusal = document_.tileEditRefusal()) {
        canvas_->setEnabled(false);
        canvas_->setToolTip(
            tr("Les pixels de ce tile ne peuvent pas être modifiés : %1.").arg(GraphicsProblemText(*refusal)));
        for (QAbstractButton *swatch : swatches_->buttons())
            swatch->setEnabled(false);
    }
    auto *paletteRow = new QHBoxLayout;
    auto *paletteLabel = new QLabel(tr("&Palette :"), this);
    paletteLabel->setBuddy(palette_);
    paletteRow->addWidget(paletteLabel);
    paletteRow->addWidget(palette_, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(canvas_, 0, Qt::AlignHCenter);
    layout->addLayout(swatchRow);
    layout->addLayout(paletteRow);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(canvas_, &TileCanvas::pressed, this, &TileEditorDialog::CanvasPressed);
    connect(canvas_, &TileCanvas::moved, this, &TileEditorDialog::CanvasMoved);
    connect(canvas_, &TileCanvas::released, &document_, &Document::endTileStroke);
    // `activated` comes from the user's choice alone, so the index ShowTile sets is not sent back
    // to the document as an edit.
    connect(palette_, &QComboBox::activated, this, &TileEditorDialog::PaletteChosen);
    connect(&document_, &Document::graphicsChanged, this, &TileEditorDialog::ShowTile);
    // A dialog closed in mid-stroke may not get the mouse release, so closing ends the stroke too.
    connect(this, &QDialog::finished, &document_, &Document::endTileStroke);
    // Comes last because it sets icons on the swatches and selects among the palette items made
    // above.
    ShowTile();
}

int TileEditorDialog::chosenShade() const
{
    return swatches_->checkedId();
}

// `shade` must be one of the button ids, as any other gives a null button. Checking one swatch
// unchecks the previous one.
void TileEditorDialog::ChooseShade(int shade)
{
    swatches_->button(shade)->setChecked(true);
}

void TileEditorDialog::keyPressEvent(QKeyEvent *event)
{
    // Key 3 gives shade 2. Keys outside the range go on to QDialog, which keeps Escape closing the
    // dialog.
    const int shade = event->key() - Qt::Key_1;
    if (shade >= 0 && shade < ColoursPerPalette && event->modifiers() == Qt::NoModifier)
        ChooseShade(shade);
    else
        QDialog::keyPressEvent(event);
}

void TileEditorDialog::CanvasPressed(Qt::MouseButton button, QPoint pixel)
{
    // A press outside the tile gives no pixel and is dropped, as is one without editable graphics.
    const auto at = TilePixelAt(pixel, PixelSize);
    const MapGraphics *graphics = document_.editableGraphics();
    if (!at || !graphics)
        return;
    // The shade is handed over once, at the start; later moves pass only a pixel. The right button
    // reads the shade number rather than the colour, so two shades of the same colour stay
    // distinct.
    if (button == Qt::LeftButton)
        document_.startTileStroke(tile_, *at, chosenShade());
    else if (button == Qt::RightButton)
        ChooseShade(TileShadesOf(*graphics, tile_)[size_t(*at)]);
}

// While the button is held, positions beyond the canvas arrive too; they give no pixel and are
// skipped.
void TileEditorDialog::CanvasMoved(QPoint pixel)
{
    if (const auto at = TilePixelAt(pixel, PixelSize))
        document_.continueTileStroke(*at);
}

// Nothing is redrawn here: the canvas and swatches follow through graphicsChanged.
void TileEditorDialog::PaletteChosen(int palette)
{
    document_.setTilePalette(tile_, palette);
}

// Without editable graphics the last picture and choices are left as they stand.
void TileEditorDialog::ShowTile()
{
    const MapGraphics *graphics = document_.editableGraphics();
    if (!graphics)
        return;
    const auto colours = PaletteColours(*graphics, colourSet_, tile_);
    const TileShades shades = TileShadesOf(*graphics, tile_);
    QImage picture(TilePixelsAcross, TilePixelsAcross, QImage::Format_RGB32);
    // Shades run row by row: with 8 pixels across, pixel 10 lands at x = 2, y = 1.
    for (int pixel = 0; pixel < TilePixelsAcross * TilePixelsAcross; ++pixel)
        picture.setPixel(pixel % TilePixelsAcross, pixel / TilePixelsAcross, colours[shades[size_t(pixel)]]);
    canvas_->setPicture(picture);
    for (int shade = 0; shade < ColoursPerPalette; ++shade)
        swatches_->button(shade)->setIcon(Swatch(colours[size_t(shade)]));
    // The index follows the document here, so the box's signals are held back until the function
    // returns.
    const QSignalBlocker blocker(palette_);
    palette_->setCurrentIndex(TilePalette(graphics->paletteMap, tile_, graphics->paletteThreshold));
    palette_->setEnabled(HasOwnPalette(*graphics, tile_));
}

#include "tile_editor_dialog.moc"
