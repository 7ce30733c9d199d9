#pragma once

namespace velmora {

// The desktop's font configuration (fontconfig's, on Linux) is read once per
// process, when the first text needs a font, and reading it is a third of the
// work of starting the program. Started first thing in main, it is read on a
// thread of its own while Qt connects to the window system, and is ready by the
// time the first font is asked for. Returns whether the reading started: not
// where Qt takes its fonts from elsewhere (Windows, macOS), nor when no thread
// can be had, and then Qt reads the configuration itself, as usual.
bool startReadingFontConfiguration();

// Returns once the reading started above is done, at once if none was started.
// Called before the first font is asked for, so that the configuration is not
// read twice over.
void waitForFontConfiguration();

} // namespace velmora
