// The program's style must draw every control exactly as Qt's Fusion style does.
#include "shell/editor_style.h"

#include <QGroupBox>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each case is drawn twice by Drawn, once with the program's style and once with Fusion, and the
// two images must match in every pixel. The cases vary what a title's layout depends on: caption,
// box size, font height, check box and enabled state, down to a 12 by 10 box with no caption.
struct GroupBoxCase {
    QString caption;
    QSize size;
    int fontPixels;
    bool checkable, enabled;
};

QImage Drawn(const GroupBoxCase &box, QStyle *style)
{
    QGroupBox group(box.caption);
    group.setStyle(style);
    QFont font = group.font();
    font.setPixelSize(box.fontPixels);
    group.setFont(font);
    group.setCheckable(box.checkable);
    group.setEnabled(box.enabled);
    group.resize(box.size);
    return group.grab().toImage();
}

TEST(EditorStyle, DrawsGroupBoxesAsFusionDoes)
{
    // The pointer owns the created style. QWidget::setStyle takes no ownership, so both styles
    // must outlive the boxes drawn with them.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    EditorStyle editor;
    const GroupBoxCase cases[] = {
        {QStringLiteral("Région"), {121, 48}, 11, false, true}, {QStringLiteral("Zone"), {176, 48}, 11, false, true},
        {QStringLiteral("Mode"), {67, 48}, 11, false, false},   {QStringLiteral("Tile"), {41, 48}, 11, false, true},
        {QString(), {80, 40}, 11, false, true},                 {QStringLiteral("Choix"), {120, 60}, 11, true, true},
        {QStringLiteral("Grand"), {200, 90}, 24, false, true},  {QString(), {12, 10}, 11, false, true},
    };
    for (const GroupBoxCase &box : cases)
        EXPECT_EQ(Drawn(box, &editor), Drawn(box, fusion.get())) << box.caption.toStdString() << " " << box.size.width();
}

}  // namespace
