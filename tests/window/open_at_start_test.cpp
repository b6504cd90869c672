// The image the program is started with ("zoltownmap IMAGE", a file manager's "Open with"),
// opened as "Ouvrir" opens a chosen file.
#include "tests/window/window_helpers.h"

#include <QAbstractButton>

namespace {

using OpenAtStart = MainWindowTest;

TEST_F(OpenAtStart, AnImageOpensAsThroughOuvrir)
{
    EXPECT_TRUE(window->OpenFileAtStart(WriteFile(dir, QStringLiteral("rom.gbc"), MakeTestRom('A'))));
    EXPECT_EQ(window->panelText(1), QStringLiteral("Version Cristal"));
    EXPECT_FALSE(action("Open1")->isEnabled());
    EXPECT_TRUE(widget("TileBox1")->isVisible());
    EXPECT_TRUE(control<QAbstractButton>("ModeItem1")->isChecked());
    EXPECT_TRUE(dialogs->errors.isEmpty());
    EXPECT_EQ(dialogs->invalidRomWarnings, 0);
}

TEST_F(OpenAtStart, AFileItRefusesLeavesTheWindowEmptyWithTheMessage)
{
    // The program then names the file on standard error too.
    EXPECT_FALSE(window->OpenFileAtStart(WriteFile(dir, QStringLiteral("notes.gbc"), QByteArray(400, 'x'))));
    EXPECT_EQ(dialogs->invalidRomWarnings, 1);
    EXPECT_EQ(dialogs->invalidRomDetail,
              QStringLiteral("Pas d'en-tête Game Boy : le logo des octets $104 à $133 n'y est pas."));
    EXPECT_EQ(window->panelText(1), QStringLiteral("Rom non valide"));
    EXPECT_TRUE(action("Open1")->isEnabled());
    EXPECT_FALSE(widget("TileBox1")->isVisible());
    EXPECT_FALSE(document().hasImage());

    const QString absent = dir.filePath(QStringLiteral("absent.gbc"));
    EXPECT_FALSE(window->OpenFileAtStart(absent));
    ASSERT_EQ(dialogs->errors.size(), 1);
    EXPECT_TRUE(dialogs->errors[0].contains(absent));
    EXPECT_TRUE(action("Open1")->isEnabled());
}

}  // namespace
