#include "pictures.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

namespace velmora {

QIcon buttonPicture() {
    QIcon picture;
    for (const int size : {20, 30, 40}) {
        const QImage image(QStringLiteral(":/pictures/king-%1.png").arg(size));
        if (image.isNull())
            continue;
        QPixmap pixmap = QPixmap::fromImage(image);
        const QColor background = image.pixelColor(0, image.height() - 1);
        pixmap.setMask(pixmap.createMaskFromColor(background, Qt::MaskInColor));
        picture.addPixmap(pixmap);
    }
    return picture;
}

QList<int> programIconSizes() {
    return {16, 32, 48, 64, 128, 256};
}

QIcon programIcon() {
    // Each size is read only when something asks for it.
    QIcon icon;
    for (const int size : programIconSizes())
        icon.addFile(QStringLiteral(":/pictures/velmora-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace velmora
