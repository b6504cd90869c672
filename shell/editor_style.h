#pragma once

#include <QPixmap>
#include <QProxyStyle>

// The program's look: Qt's Fusion style, pixel for pixel. Fusion looks its group box frame
// picture up by file name on every paint, which checks the resource's time through the time
// zone file each time; here the picture is loaded once and kept, and the frame is drawn from it
// the way Fusion draws it.
class EditorStyle : public QProxyStyle {
public:
    EditorStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    const QPixmap &groupBoxFrame() const;
    mutable QPixmap groupBoxFrame_;
};
