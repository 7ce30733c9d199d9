#pragma once

#include <QIcon>
#include <QList>

namespace velmora {

// The program's icon, a grey chess pawn: 16 x 16 in 16 colours, and larger
// sizes for task switchers, docks and menus, at the given sizes in pixels.
// Each size given is decoded at once.
QIcon programIcon(const QList<int>& sizes);

// Every size at which the program's icon has a picture of its own.
QList<int> programIconSizes();

// The sizes a title bar shows: 16 x 16, and 32 x 32 on screens of twice the
// density. They are cheap to hand to the window system while the first window
// is being shown.
QList<int> titleBarIconSizes();

// The sizes the program's windows carry once the first one is on the screen:
// up to 128 x 128, enough for a task bar or a dock at twice the density when
// it does not find the installed icon theme. The 256 x 256 picture, which
// alone would hold more memory than the rest together, is left to the
// installed icon theme.
QList<int> windowIconSizes();

} // namespace velmora
