#include "fusion_frame_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include "bundled_picture.h"

namespace velmora {

namespace {

const QString fusionName = QStringLiteral("fusion");

bool isFusion(const QStyle& style) {
    return style.name().compare(fusionName, Qt::CaseInsensitive) == 0;
}

// Fusion's measures for a group box's frame: the picture's corners, and the
// gap above the frame of a box without a title or a check box.
constexpr QMargins frameCorners(6, 6, 6, 6);
constexpr int frameTopMargin = 3;

} // namespace

FusionFrameStyle::FusionFrameStyle() : QProxyStyle(QStyleFactory::create(fusionName)) {}

void FusionFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameGroupBox && framePicture_.isNull() && isFusion(*baseStyle())) {
        framePicture_ = QPixmap::fromImage(bundledPicture(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")));
    }
    // Anything else, and a Qt without that picture, is Fusion's to draw.
    if (element != PE_FrameGroupBox || framePicture_.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // A box with a title or a check box has its frame start below them.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const bool bare = box && !box->isCheckable() && box->title().isEmpty();
    const int topMargin =
        bare ? frameTopMargin
             : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                   frameTopMargin;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0), frameCorners,
                      framePicture_);
}

void drawFrameWithoutImagePlugins(QGroupBox& box) {
    if (!isFusion(*QApplication::style()))
        return;
    // The box does not own its style: as its child, the style goes with it.
    auto* style = new FusionFrameStyle;
    style->setParent(&box);
    box.setStyle(style);
}

} // namespace velmora
