#include "fusion_frame_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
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

// Qt's raster engine hands a drawing of 96 rows or more to worker threads,
// which it starts on first use; drawn in bands of fewer rows, a frame stays on
// the calling thread, where so small an area is quicker to draw than to share.
constexpr int bandRows = 64;

// The one colour of the picture inside its corners, if it has one and a fill
// with it gives exactly the picture's pixels.
std::optional<QColor> insideColour(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect inside = pixels.rect().marginsRemoved(frameCorners);
    if (inside.isEmpty())
        return std::nullopt;
    const QRgb first = pixels.pixel(inside.topLeft());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (row[x] != first)
                return std::nullopt;
        }
    }
    const QColor colour = QColor::fromRgba(qUnpremultiply(first));
    if (qPremultiply(colour.rgba()) != first)
        return std::nullopt;
    return colour;
}

} // namespace

FusionFrameStyle::FusionFrameStyle() : QProxyStyle(QStyleFactory::create(fusionName)) {}

void FusionFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameGroupBox && framePicture_.isNull() && isFusion(*baseStyle())) {
        const QImage picture = bundledPicture(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        framePicture_ = QPixmap::fromImage(picture);
        frameInside_ = insideColour(picture);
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
    const QRect frame = option->rect.adjusted(0, topMargin, 0, 0);
    const QRect inside = frame.marginsRemoved(frameCorners);
    // Scaled, the stretched picture and a fill need not give the same device
    // pixels (at 1.5x on ARM they do not), so there the picture is drawn as
    // Fusion draws it.
    if (!frameInside_ || inside.isEmpty() ||
        painter->deviceTransform().type() > QTransform::TxTranslate) {
        qDrawBorderPixmap(painter, frame, frameCorners, framePicture_);
        return;
    }
    // Fusion stretches the picture's inside over the whole inside of the box, a
    // scaled drawing of every pixel there. That part is one colour, so the
    // border is drawn as Fusion draws it and the inside filled with the colour:
    // the same pixels, for a fraction of the work. Both go in bands, so that
    // neither starts the raster engine's worker threads.
    for (int top = frame.top(); top <= frame.bottom(); top += bandRows) {
        const QRect band(frame.left(), top, frame.width(),
                         qMin(bandRows, frame.bottom() - top + 1));
        painter->save();
        painter->setClipRegion(QRegion(band).subtracted(inside), Qt::IntersectClip);
        qDrawBorderPixmap(painter, frame, frameCorners, framePicture_);
        painter->restore();
        painter->fillRect(band.intersected(inside), *frameInside_);
    }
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
