#pragma once

#include <QString>

namespace velmora {

// The title that captions the program's message boxes, made from the executable's
// file name: no directory, nothing from the first "." on, and every character
// after the first in lower case ("/opt/VELMORA.bin" gives "Velmora").
QString applicationTitleFromPath(const QString& executablePath);

// applicationTitleFromPath() of the running executable.
QString applicationTitle();

} // namespace velmora
