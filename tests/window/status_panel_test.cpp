// The status panels draw their own texts; they must look exactly as a framed label does.
#include "editor/status_text.h"
#include "shell/status_panel.h"
#include "wording/status_texts.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace zol;

namespace {

constexpr QSize PanelSize(260, 21);

QFont PanelFont()
{
    QFont font;
    font.setPixelSize(11);
    return font;
}

// Every text a status panel shows: each cell of maps at several offsets, whose hexadecimal
// digits bring the pairs the font kerns ("AA", "FA", "DA", ...), each palette tile, the other
// messages, and a text too long for its panel.
QStringList PanelTexts()
{
    QStringList texts = {QString(), QStringLiteral("Aucune Rom chargée"), QStringLiteral("Rom non valide"),
                         MapLoadedText(QStringLiteral("Johto")), SavedText(0x91FB9, 0), SavedText(0xAFAC0, 0xDAFAA),
                         QStringLiteral("X : 1, Y : 2, Block : $FA, Offset : $AACBD, puis un texte bien trop long "
                                        "pour tenir dans son panneau")};
    for (const qint32 mapPos : {0x91FB9, 0xAA9A0, 0xFAD00})
        for (int cell = 0; cell < 360; ++cell)
            texts << CellStatusText(cell, mapPos);
    for (int tile = 0; tile < 48; ++tile)
        texts << PaletteStatusText(tile);
    return texts;
}

TEST(StatusPanel, ShowsEachTextAsAFramedLabelDoes)
{
    QWidget window;
    window.setFont(PanelFont());
    StatusPanel panel(&window);
    QLabel label(&window);
    label.setFrameShape(QFrame::StyledPanel);
    label.setFrameShadow(QFrame::Sunken);
    label.setAutoFillBackground(true);
    for (QWidget *shown : {static_cast<QWidget *>(&panel), static_cast<QWidget *>(&label)})
        shown->setFixedSize(PanelSize);
    for (const QString &text : PanelTexts()) {
        panel.setText(text);
        label.setText(text);
        ASSERT_EQ(panel.grab().toImage(), label.grab().toImage()) << text.toStdString();
    }
}

}  // namespace
