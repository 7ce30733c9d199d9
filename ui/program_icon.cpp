#include "program_icon.h"

namespace velmora {

QIcon programIcon(const QList<int>& sizes) {
    QIcon icon;
    for (const int size : sizes)
        icon.addFile(QStringLiteral(":/pictures/velmora-%1.png").arg(size), QSize(size, size));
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
