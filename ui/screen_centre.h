#pragma once

class QWidget;

namespace velmora {

// Moves a top-level window so that its frame stands in the middle of the
// available area of its screen.
void centreOnScreen(QWidget& window);

// Centres a window that is about to appear, and centres it again when it first
// appears: only then has a window manager framed it, and a frame taller at the
// top than at the bottom (a title bar) would otherwise leave the window high.
// Without a window manager there is no frame and the second move does nothing.
void centreOnScreenOnceFramed(QWidget& window);

} // namespace velmora
