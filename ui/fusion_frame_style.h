#pragma once

#include <QColor>
#include <QPixmap>
#include <QProxyStyle>

#include <optional>

class QGroupBox;

namespace velmora {

// The Fusion style, with a group box's frame drawn from Fusion's own frame
// picture read as PNG and nothing else. Fusion itself reads that picture by
// name, and Qt then loads every image format plugin on the system (libjpeg
// among them) to ask each whether it knows the file; in a window whose only
// picture file is that frame, this was the largest single cost of start-up
// beyond a minimal Qt window. The frame drawn is Fusion's, pixel for pixel;
// the picture's inside, one colour, is filled where Fusion stretches it.
class FusionFrameStyle final : public QProxyStyle {
public:
    FusionFrameStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    // Read when the first frame is drawn, then kept.
    mutable QPixmap framePicture_;
    // The picture's colour inside its corners, where that part is one colour.
    mutable std::optional<QColor> frameInside_;
};

// Gives the group box the style above when the application draws with Fusion;
// under any other style the box keeps the application's.
void drawFrameWithoutImagePlugins(QGroupBox& box);

} // namespace velmora
