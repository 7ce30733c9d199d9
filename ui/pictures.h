#pragma once

#include <QIcon>
#include <QPixmap>

namespace velmora {

// The 20 x 20 chess king on the button. The colour of the picture's bottom-left
// pixel is its background and is drawn transparent.
QPixmap buttonPicture();

// The program's 16 x 16 icon, a chess pawn in 16 colours.
QIcon programIcon();

} // namespace velmora
