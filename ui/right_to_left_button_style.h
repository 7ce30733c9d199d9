#pragma once

#include <QProxyStyle>

namespace velmora {

// The application's style, with a right-to-left button's picture and caption
// centred together, the picture to the right of the caption, 4 pixels apart:
// the mirror of what the style draws left to right. Qt's own drawing of such
// a button ends the caption's rectangle at the picture but then aligns the
// caption to the rectangle's left, far from its picture.
class RightToLeftButtonStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace velmora
