#include "button_picture.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <optional>

#include "bundled_picture.h"

namespace velmora {

namespace {

bool isDarkFace(const QPalette& palette) {
    return palette.color(QPalette::Button).lightness() <
           palette.color(QPalette::ButtonText).lightness();
}

// Whether the pixel at x, y or one of its eight neighbours belongs to the king:
// every pixel of the drawing is either the king's, opaque, or transparent.
bool nearKing(const QImage& drawing, int x, int y) {
    for (int ny = qMax(0, y - 1); ny <= qMin(drawing.height() - 1, y + 1); ++ny) {
        const auto* row = reinterpret_cast<const QRgb*>(drawing.constScanLine(ny));
        for (int nx = qMax(0, x - 1); nx <= qMin(drawing.width() - 1, x + 1); ++nx) {
            if (qAlpha(row[nx]) != 0)
                return true;
        }
    }
    return false;
}

// The drawing as it is drawn, on its own transparent background, or with the
// transparent pixels that touch the king in the rim's colour.
QImage withRim(const QImage& drawing, const std::optional<QColor>& rim) {
    if (drawing.isNull() || !rim)
        return drawing;
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage picture = source;
    for (int y = 0; y < source.height(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            if (qAlpha(to[x]) == 0 && nearKing(source, x, y))
                to[x] = rim->rgb();
        }
    }
    return picture;
}

// Reads and prepares a drawing only when the button first asks for its size:
// at start the button shows one of the five, and only that one is decoded.
class KingEngine final : public QIconEngine {
public:
    explicit KingEngine(std::optional<QColor> rim) : rim_(rim) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = drawnSideFor(size);
        auto found = prepared_.find(side);
        if (found == prepared_.end()) {
            const QImage drawing =
                bundledPicture(QStringLiteral(":/pictures/king-%1.png").arg(side));
            found = prepared_.insert(side, QPixmap::fromImage(withRim(drawing, rim_)));
        }
        if (mode != QIcon::Disabled)
            return *found;
        // Greyed as disabled pictures are, by halving the opacity.
        QPixmap faded(found->size());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.5);
        painter.drawPixmap(0, 0, *found);
        return faded;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = drawnSideFor(size);
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : buttonPictureSizes())
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine* clone() const override { return new KingEngine(*this); }
    QString key() const override { return QStringLiteral("VelmoraKing"); }

private:
    // The largest drawing that fits the size asked for, or the smallest.
    static int drawnSideFor(const QSize& size) {
        const int wanted = qMin(size.width(), size.height());
        int side = buttonPictureSizes().constFirst();
        for (const int drawn : buttonPictureSizes()) {
            if (drawn <= wanted)
                side = drawn;
        }
        return side;
    }

    std::optional<QColor> rim_;
    QHash<int, QPixmap> prepared_;
};

} // namespace

QList<int> buttonPictureSizes() {
    return {20, 25, 30, 35, 40};
}

QIcon buttonPicture(const QPalette& palette) {
    return QIcon(new KingEngine(
        isDarkFace(palette) ? std::optional(palette.color(QPalette::ButtonText)) : std::nullopt));
}

} // namespace velmora
