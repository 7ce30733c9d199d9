#pragma once

class QWidget;

namespace velmora {

// Moves a top-level window so that it stands in the middle of the available area
// of its screen.
void centreOnScreen(QWidget& window);

} // namespace velmora
