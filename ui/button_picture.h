#pragma once

#include <QIcon>
#include <QList>
#include <QPalette>

namespace velmora {

// The chess king on the button: 20 x 20 at a device pixel ratio of 1, and drawn
// afresh for each of the display scalings 125 %, 150 %, 175 % and 200 %, so that
// the button never has to scale it and it stays sharp. The pictures are drawn
// on a transparent background (ui/pictures/draw_pictures.py).
// On a button face darker than the button's text (a dark desktop) the king's
// dark outline would melt into the face, so a rim of the text's colour is drawn
// around it there; on a light face the picture is shown as drawn.
QIcon buttonPicture(const QPalette& palette);

// The sizes, in device pixels, at which buttonPicture() has a picture of its own.
QList<int> buttonPictureSizes();

} // namespace velmora
