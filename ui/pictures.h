#pragma once

#include <QIcon>
#include <QList>

namespace velmora {

// The chess king on the button, 20 x 20 at a device pixel ratio of 1, drawn
// afresh for ratios 1.5 and 2 so that it stays sharp on high-density screens.
// The colour of each picture's bottom-left pixel is its background and is drawn
// transparent.
QIcon buttonPicture();

// The program's icon, a grey chess pawn: 16 x 16 in 16 colours, and the larger
// sizes desktops show in task switchers and menus.
QIcon programIcon();

// The sizes, in pixels, at which programIcon() has a picture of its own.
QList<int> programIconSizes();

} // namespace velmora
