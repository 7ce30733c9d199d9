#include "pictures.h"

#include <QBitmap>
#include <QImage>

namespace velmora {

QPixmap buttonPicture() {
    const QImage image(QStringLiteral(":/pictures/king.png"));
    QPixmap picture = QPixmap::fromImage(image);
    if (!image.isNull()) {
        const QColor background = image.pixelColor(0, image.height() - 1);
        picture.setMask(picture.createMaskFromColor(background, Qt::MaskInColor));
    }
    return picture;
}

QIcon programIcon() {
    return QIcon(QStringLiteral(":/pictures/velmora.png"));
}

} // namespace velmora
