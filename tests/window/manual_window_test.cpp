#include "shell/manual_window.h"
#include "tests/window/window_helpers.h"

#include <QLineEdit>
#include <QTextBrowser>

using namespace zol;

namespace {

class ManualItem : public MainWindowTest {
protected:
    // F1, as the user presses it in the main window: the manual's window, once it shows.
    ManualWindow *pressF1()
    {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F1);
        auto *manual = window->findChild<ManualWindow *>();
        // The system tells the window it is active in its own time, after it shows.
        EXPECT_TRUE(QTest::qWaitFor([&] { return manual && QApplication::activeWindow() == manual; }));
        return manual;
    }
    static QTextBrowser *text(ManualWindow *manual) { return manual->findChild<QTextBrowser *>(); }
    // Ctrl+F in the manual's window, the word typed and Enter, as the user searches.
    static QString search(ManualWindow *manual, const QString &word)
    {
        QTest::keyClick(manual, Qt::Key_F, Qt::ControlModifier);
        QWidget *field = QApplication::focusWidget();
        EXPECT_EQ(field, manual->findChild<QLineEdit *>(QStringLiteral("ManualSearch")));
        if (!field)
            return {};
        QTest::keyClicks(field, word);
        QTest::keyClick(field, Qt::Key_Return);
        return text(manual)->textCursor().selectedText();
    }
};

// The manual is the window's language's, and a search selects the word in it; a second search
// goes on to the next occurrence.
TEST_F(ManualItem, F1ShowsTheManualInTheWindowsLanguageAndFindsAWord)
{
    const struct {
        UiLanguage language;
        const char *title;
        const char *heading;
        const char *word;
    } cases[] = {
        {UiLanguage::French, "Manuel de ZOL Town Map Editor", "Premiers pas", "Remplissage"},
        {UiLanguage::English, "ZOL Town Map Editor manual", "Getting started", "Fill"},
    };
    for (const auto &[language, title, heading, word] : cases) {
        SCOPED_TRACE(title);
        const InLanguage speaking(language);
        ManualWindow *manual = pressF1();
        ASSERT_NE(manual, nullptr);
        EXPECT_TRUE(manual->isVisible());
        EXPECT_EQ(manual->windowTitle(), QString::fromUtf8(title));
        const QString shown = text(manual)->toPlainText();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(heading)));

        EXPECT_EQ(search(manual, QString::fromUtf8(word)), QString::fromUtf8(word));
        const int first = text(manual)->textCursor().position();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_GT(text(manual)->textCursor().position(), first);
        manual->close();
    }
}

TEST_F(ManualItem, SaysWhenTheManualHoldsNoSuchText)
{
    ManualWindow *manual = pressF1();
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(search(manual, QStringLiteral("xyzzyq")), QString());
    EXPECT_TRUE(manual->findChild<QWidget *>(QStringLiteral("ManualNotFound"))->isVisible());
}

// Its pictures come from the program's resources, wherever the program runs.
TEST_F(ManualItem, ShowsItsPictures)
{
    ManualWindow *manual = pressF1();
    ASSERT_NE(manual, nullptr);
    const QVariant picture = text(manual)->document()->resource(QTextDocument::ImageResource,
                                                                 QUrl(QStringLiteral("map-mode.png")));
    EXPECT_FALSE(picture.isNull());
}

}  // namespace
