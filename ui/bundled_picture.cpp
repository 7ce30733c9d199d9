#include "bundled_picture.h"

#include <QImageReader>

namespace velmora {

QImage bundledPicture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace velmora
