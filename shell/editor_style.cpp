/*
 * Wraps Fusion and draws the group box frame itself from a picture loaded once, leaving every
 * other element, and the frame too if the picture cannot be loaded, to the base style.
 */
#include "shell/editor_style.h"

#include <qdrawutil.h>
#include <QGroupBox>
#include <QStyleFactory>
#include <QStyleOption>

namespace {
// Fusion's own frame picture and placement.
const QString GroupBoxFramePicture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr int GroupBoxTopMargin = 3;
// The outer 6 pixels on each side keep their size in the corners; the rest stretches with the box.
constexpr QMargins GroupBoxFrameBorder(6, 6, 6, 6);
}  // namespace

EditorStyle::EditorStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

const QPixmap &EditorStyle::groupBoxFrame() const
{
    if (groupBoxFrame_.isNull())
        groupBoxFrame_.load(GroupBoxFramePicture);
    return groupBoxFrame_;
}

void EditorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    if (element != PE_FrameGroupBox || groupBoxFrame().isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // A frame without a caption or a check box starts higher.
    const auto *group = qobject_cast<const QGroupBox *>(widget);
    // With an indicator 13 pixels high and a font 17 high, the frame starts at 17 + 3 = 20; with
    // neither caption nor check box, at 3.
    const int topMargin = group && !group->isCheckable() && group->title().isEmpty()
                              ? GroupBoxTopMargin
                              : qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                                    GroupBoxTopMargin;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0), GroupBoxFrameBorder, groupBoxFrame());
}
