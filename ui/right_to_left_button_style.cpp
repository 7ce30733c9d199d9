#include "right_to_left_button_style.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyleOptionButton>

namespace velmora {

namespace {

// Between the picture and the caption, as QPushButton's size hint counts it.
constexpr int pictureSpacing = 4;

} // namespace

void RightToLeftButtonStyle::drawControl(ControlElement element, const QStyleOption* option,
                                         QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButtonLabel || button == nullptr ||
        button->direction != Qt::RightToLeft || button->icon.isNull() || button->text.isEmpty()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QRect& rect = button->rect;
    const bool enabled = button->state.testFlag(State_Enabled);
    const int textWidth =
        button->fontMetrics.boundingRect(rect, Qt::TextShowMnemonic, button->text).width();
    const QSize pictureSize = button->iconSize;
    const int left =
        rect.x() + (rect.width() - (textWidth + pictureSpacing + pictureSize.width())) / 2;

    const QRect pictureRect(left + textWidth + pictureSpacing,
                            rect.y() + (rect.height() - pictureSize.height()) / 2,
                            pictureSize.width(), pictureSize.height());
    const QPixmap picture =
        button->icon.pixmap(pictureSize, painter->device()->devicePixelRatio(),
                            enabled ? QIcon::Normal : QIcon::Disabled,
                            button->state.testFlag(State_On) ? QIcon::On : QIcon::Off);
    painter->drawPixmap(pictureRect, picture);
    // Centred in a rectangle its own width, which no direction mirrors.
    drawItemText(painter, QRect(left, rect.y(), textWidth, rect.height()),
                 Qt::AlignCenter | Qt::TextShowMnemonic, button->palette, enabled, button->text,
                 QPalette::ButtonText);
}

} // namespace velmora
