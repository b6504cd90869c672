#include "shell/colours_dialog.h"

#include "editor/graphics_edits.h"
#include "editor/status_text.h"
#include "shell/dialogs.h"
#include "wording/graphics_reasons.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

using namespace zol;

ColoursDialog::ColoursDialog(Document &document, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), document_(document), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("ColoursDialog1"));
    setWindowTitle(tr("Couleurs de la carte"));
    auto *layout = new QVBoxLayout(this);
    const MapGraphics *graphics = document_.editableGraphics();
    const int sets = graphics ? int(graphics->colourSets.size()) : 0;
    // A set after the first shows only the palettes it holds of its own.
    for (int set = 0; set < sets; ++set) {
        auto *group = new QGroupBox(ColourSetTitle(set), this);
        auto *grid = new QGridLayout(group);
        for (int palette = 0; palette < graphics->paletteCount(); ++palette) {
            if (!graphics->ownPalette(set, palette))
                continue;
            grid->addWidget(new QLabel(PaletteName(palette), group), palette, 0);
            for (int index = 0; index < ColoursPerPalette; ++index) {
                auto *button = new QToolButton(group);
                button->setObjectName(QStringLiteral("Colour%1_%2_%3").arg(set).arg(palette).arg(index));
                button->setIconSize(QSize(28, 20));
                grid->addWidget(button, palette, index + 1);
                const Swatch swatch{button, set, palette, index};
                swatches_.push_back(swatch);
                connect(button, &QToolButton::clicked, this, [this, swatch] { SwatchClicked(swatch); });
            }
        }
        layout->addWidget(group);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(&document_, &Document::graphicsChanged, this, &ColoursDialog::ShowColours);
    ShowColours();
}

void ColoursDialog::SwatchClicked(const Swatch &swatch)
{
    const MapGraphics *graphics = document_.editableGraphics();
    if (!graphics)
        return;
    // Read at the click rather than kept in the swatch, so the colour dialog starts from the
    // present colour even after earlier changes.
    const quint16 word = graphics->colourSets[size_t(swatch.set)][size_t(swatch.palette)][size_t(swatch.index)];
    if (const auto chosen = dialogs_.chooseColour(this, QColor(DecodeColour(word))))
        document_.setColour(swatch.set, swatch.palette, swatch.index, EncodeColour(chosen->rgb()));
}

void ColoursDialog::ShowColours()
{
    const MapGraphics *graphics = document_.editableGraphics();
    if (!graphics)
        return;
    for (const Swatch &swatch : swatches_) {
        const quint16 word = graphics->colourSets[size_t(swatch.set)][size_t(swatch.palette)][size_t(swatch.index)];
        QPixmap pixmap(swatch.button->iconSize());
        pixmap.fill(QColor(DecodeColour(word)));
        swatch.button->setIcon(QIcon(pixmap));
        swatch.button->setToolTip(QStringLiteral("%1 (%2)").arg(ColourText(word), HexText(word, 4)));
    }
}
