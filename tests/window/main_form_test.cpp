// The main window before and after an image is opened, saving and closing.
#include "tests/window/window_helpers.h"

#include <QGroupBox>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

using namespace zol;

namespace {

using MainForm = MainWindowTest;

TEST_F(MainForm, OpensAnImageAndShowsItsVersion)
{
    openRom('G');
    EXPECT_EQ(window->panelText(1), QStringLiteral("Version Or"));
    EXPECT_TRUE(state().Rom.has_value());
    EXPECT_FALSE(action("Open1")->isEnabled());
}

}  // namespace
