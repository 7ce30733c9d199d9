#include "program_icon.h"

#include <QPixmap>

#include "bundled_picture.h"

namespace velmora {

QIcon programIcon(const QList<int>& sizes) {
    QIcon icon;
    for (const int size : sizes)
        icon.addPixmap(QPixmap::fromImage(
            bundledPicture(QStringLiteral(":/pictures/velmora-%1.png").arg(size))));
    return icon;
}

QList<int> programIconSizes() {
    return {16, 32, 48, 64, 128, 256};
}

QList<int> titleBarIconSizes() {
    return {16, 32};
}

QList<int> windowIconSizes() {
    return {16, 32, 48, 64, 128};
}

} // namespace velmora
