#pragma once

#include <optional>

#include "command_line.h"

namespace velmora {

// Gives the answer of a command line that asks for no window
// (CommandLine::answer()) where its user reads it, and returns the status the
// program then ends with. The help and the version go to the standard output,
// a message on bad usage to the standard error. A Windows program with a
// window has no console of its own: started from Explorer or from a console's
// prompt, it shows the answer in a message box instead, unless its output is
// taken into a pipe or a file (as by a script or a test).
int answerCommandLine(const CommandLine& commandLine);

// The help, the version and a bad command line need no display: they are
// answered before the window's application object connects to one (over ssh,
// on a text console, that would fail), and the status to end with is
// returned. Nothing for a command line that asks for the window, and for a bad
// one that may give Qt's own options too (-platform), which only the window's
// application object takes out.
std::optional<int> answerWithoutDisplay(int& argc, char** argv);

} // namespace velmora
