#pragma once

namespace velmora {

// Gives every window of the program its icon, in two steps. Every size of the
// icon is decoded, converted and sent to the X server before the window can
// show, and the large sizes cost about a fifth of the program's start-up. So
// the windows get the title bar's sizes at once, and the sizes up to 128 x 128
// once the first window has been drawn, for task bars and docks that do not
// find the installed icon theme.
// Call it once, after the application object exists.
void showProgramIconOnWindows();

} // namespace velmora
