/*
 * Tests of the about box: its caption, fixed size and window buttons, the place and words of its
 * parts, the colours it paints and where it opens over a parent. Most of them start from
 * ShownAbout, which shows a form of its own and waits until it is exposed, so that geometry,
 * scroll bars and grabbed pixels come from a form on screen. Parts are looked up by object name,
 * so renaming one in the form breaks the lookups here.
 */
#include "shell/about.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct ShownAbout {
    TAboutForm form;
    ShownAbout()
    {
        form.show();
        // A constructor cannot return from a fatal assertion, so a form that is never exposed
        // fails the test here but lets it run on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    QWidget *child(const char *name) { return form.findChild<QWidget *>(QLatin1String(name)); }
    QPlainTextEdit *memo() { return form.findChild<QPlainTextEdit *>(QStringLiteral("AboutMemo")); }
};

TEST(AboutBox, IsAFixedSizeBoxCaptionedAPropos)
{
    ShownAbout about;
    EXPECT_EQ(about.form.windowTitle(), QStringLiteral("A propos"));
    EXPECT_EQ(about.form.size(), QSize(216, 170));
    // Equal minimum and maximum sizes leave the user no other size to drag the box to.
    EXPECT_EQ(about.form.minimumSize(), about.form.maximumSize());
}

TEST(AboutBox, OffersCloseAndMinimiseButNeitherMaximiseNorHelp)
{
    const Qt::WindowFlags flags = TAboutForm().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
}

TEST(AboutBox, PlacesBannerTitleAndCredits)
{
    // The parts overlap on purpose of the layout: squares cover rows 0 to 64 and Label1 starts at
    // row 64, while the memo ends at 88 + 82 = 170, the form's height.
    const struct {
        const char *name;
        QRect geometry;
    } parts[] = {
        {"BannerSquare1", QRect(0, 0, 72, 65)},  {"BannerSquare2", QRect(72, 0, 72, 65)},
        {"BannerSquare3", QRect(144, 0, 72, 65)}, {"Letter1", QRect(0, 0, 72, 65)},
        {"Letter2", QRect(72, 0, 72, 65)},        {"Letter3", QRect(144, 0, 73, 65)},
        {"Label1", QRect(0, 64, 215, 24)},        {"AboutMemo", QRect(0, 88, 215, 82)},
    };
    ShownAbout about;
    for (const auto &part : parts) {
        SCOPED_TRACE(part.name);
        QWidget *widget = about.child(part.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), part.geometry);
    }
    EXPECT_EQ(qobject_cast<QLabel *>(about.child("Label1"))->text(), QStringLiteral("Town Map Editor"));
}

TEST(AboutBox, CreditsKeepTheirSixLinesAndFixedWords)
{
    const char *patterns[] = {
        "^Crée par \\S.*$",
        "^  <.+>$",
        "^Remerciements à :$",
        "^  \\S.* \\(Pour la documentation\\)$",
        "^  \\S.*$",
        "^Traduit par \\S.*, 2012$",
    };
    ShownAbout about;
    const QStringList lines = about.memo()->toPlainText().split(QLatin1Char('\n'));
    // Checked fatally, because lines.at(i) below needs all six lines to exist.
    ASSERT_EQ(lines.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QRegularExpression pattern(QString::fromUtf8(patterns[i]));
        EXPECT_TRUE(pattern.match(lines.at(i)).hasMatch()) << lines.at(i).toStdString();
    }
    EXPECT_TRUE(about.memo()->isReadOnly());
}

TEST(AboutBox, CreditsShowWholeWithoutScrolling)
{
    ShownAbout about;
    QPlainTextEdit *memo = about.memo();
    // A child of a hidden form is never visible, so this says something only because the form is
    // shown. The loop then measures each line's width.
    EXPECT_FALSE(memo->verticalScrollBar()->isVisible());
    for (const QString &line : memo->toPlainText().split(QLatin1Char('\n')))
        EXPECT_LE(memo->fontMetrics().horizontalAdvance(line), memo->viewport()->width()) << line.toStdString();
}

TEST(AboutBox, PaintsEachLetterOnItsColouredSquare)
{
    const struct {
        QRect square;
        QColor colour;
    } squares[] = {
        {QRect(0, 0, 72, 65), QColor(255, 198, 0)},
        {QRect(72, 0, 72, 65), QColor(192, 192, 192)},
        {QRect(144, 0, 72, 65), QColor(120, 64, 248)},
    };
    ShownAbout about;
    const QImage image = about.form.grab().toImage();
    for (const auto &square : squares) {
        SCOPED_TRACE(square.colour.name().toStdString());
        // The letters stand at the top, so the bottom corner is bare square.
        const QPoint corner = square.square.bottomLeft() + QPoint(3, -3);
        // QRect's bottom is top + height - 1, so the first square's bottomLeft() is (0, 64) and
        // the pixel read is (3, 61).
        EXPECT_EQ(image.pixelColor(corner), square.colour);
        bool dark = false;
        // The bare squares have greys of 186, 192 and 112, so a value under 64 comes from
        // something drawn over them.
        for (int y = square.square.top(); y <= square.square.bottom() && !dark; ++y)
            for (int x = square.square.left(); x <= square.square.right() && !dark; ++x)
                dark = qGray(image.pixel(x, y)) < 64;
        EXPECT_TRUE(dark);
    }
}

TEST(AboutBox, OpensCentredOverItsParent)
{
    QWidget parent;
    parent.setGeometry(100, 120, 640, 480);
    parent.show();
    TAboutForm form(&parent);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPoint offset = form.frameGeometry().center() - parent.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4);
}

}  // namespace
