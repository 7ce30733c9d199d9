#pragma once

#include <QImage>
#include <QString>

namespace velmora {

// One of the program's own PNG pictures, compiled into it, read as PNG and
// nothing else. Reading by name alone would have Qt load every image format
// plugin on the system to ask each whether it knows the file, a good part of
// a start-up that shows only the program's own pictures. A null image if the
// picture is missing or broken.
QImage bundledPicture(const QString& path);

} // namespace velmora
