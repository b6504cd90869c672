/*
 * Builds a small dialog of fixed size from rectangles given in pixels, with no layout to adjust
 * them. The constructor places three coloured squares, then a letter over each, then the title and
 * a read-only text box with the credits. All of these are children of the dialog, which deletes
 * them with itself.
 */
#include "shell/about.h"

#include <QColor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRect>
#include <QStringList>
#include <QTextDocument>

namespace {

// The rectangles below fill this area exactly: three squares of 72 make the width of 216, and the
// memo's top at 88 plus its height of 82 makes the height of 170. A change to one needs a change
// to the others.
constexpr int ClientWidth = 216;
constexpr int ClientHeight = 170;

constexpr int LetterPixelSize = 43;
constexpr int TitlePixelSize = 16;
// Small enough that all six credit lines show without scrolling.
constexpr int CreditsPixelSize = 11;
constexpr int CreditsMargin = 1;

// Square and letter have separate boxes because they can differ: the third letter's box is one
// pixel wider than its square.
struct BannerPart {
    const char *squareName;
    QColor colour;
    QRect square;
    const char *letterName;
    const char *letter;
    QRect letterBox;
};

const BannerPart Banner[] = {
    {"BannerSquare1", QColor(255, 198, 0), QRect(0, 0, 72, 65), "Letter1", "Z", QRect(0, 0, 72, 65)},
    {"BannerSquare2", QColor(192, 192, 192), QRect(72, 0, 72, 65), "Letter2", "O", QRect(72, 0, 72, 65)},
    {"BannerSquare3", QColor(120, 64, 248), QRect(144, 0, 72, 65), "Letter3", "L", QRect(144, 0, 73, 65)},
};

const QRect TitleBox(0, 64, 215, 24);
const QRect MemoBox(0, 88, 215, 82);

QStringList Credits()
{
    // Translated through TAboutForm, as a free function has no tr of its own. The text is looked
    // up on each call, so it follows the language in use when the box is built.
    return {
        TAboutForm::tr("Crée par l'équipe ZOL"),
        TAboutForm::tr("  <voir README.md du programme>"),
        TAboutForm::tr("Remerciements à :"),
        TAboutForm::tr("  Les fans (Pour la documentation)"),
        TAboutForm::tr("  Les ROM hackers francophones"),
        TAboutForm::tr("Traduit par l'équipe ZOL, 2012"),
    };
}

void AddSquare(QWidget *parent, const BannerPart &part)
{
    auto *square = new QWidget(parent);
    square->setObjectName(QLatin1String(part.squareName));
    square->setGeometry(part.square);
    QPalette palette = square->palette();
    palette.setColor(QPalette::Window, part.colour);
    square->setPalette(palette);
    // A plain child widget does not paint its palette's window colour unless this is set.
    square->setAutoFillBackground(true);
}

// Labels draw no background of their own, so each shows the square beneath it.
QLabel *AddTopCentredLabel(QWidget *parent, const char *name, const QString &text, const QRect &box)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(box);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

void SetPixelSize(QWidget *widget, int pixels, bool bold = false)
{
    // Sizes are in pixels rather than points, so that the text keeps its proportion to the fixed
    // boxes.
    QFont font = widget->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    widget->setFont(font);
}

void AddMemo(QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QStringLiteral("AboutMemo"));
    memo->setGeometry(MemoBox);
    memo->setFrameShape(QFrame::NoFrame);
    QPalette palette = memo->palette();
    // The text area takes the button colour in place of its usual base colour.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    memo->setPalette(palette);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setReadOnly(true);
    SetPixelSize(memo, CreditsPixelSize);
    // The margin takes room from the text: 82 pixels less 1 above and below leave 80 for six
    // lines, about 13 each.
    memo->document()->setDocumentMargin(CreditsMargin);
    memo->setPlainText(Credits().join(QLatin1Char('\n')));
}

}  // namespace

TAboutForm::TAboutForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("A propos"));
    // Must come before the move at the end, which relies on the final size. For a parent frame
    // centred at (500, 400), the box's own centre (107, 84) puts its corner at (393, 316).
    setFixedSize(ClientWidth, ClientHeight);

    for (const BannerPart &part : Banner)
        AddSquare(this, part);
    // Siblings created later lie above earlier ones, so the letters show over the squares.
    for (const BannerPart &part : Banner) {
        QLabel *letter = AddTopCentredLabel(this, part.letterName, QLatin1String(part.letter), part.letterBox);
        SetPixelSize(letter, LetterPixelSize);
    }
    QLabel *title = AddTopCentredLabel(this, "Label1", QStringLiteral("Town Map Editor"), TitleBox);
    SetPixelSize(title, TitlePixelSize, true);
    AddMemo(this);

    // QDialog's own placement guesses at window frames and can land off centre.
    if (parent)
        move(parent->window()->frameGeometry().center() - rect().center());
}
