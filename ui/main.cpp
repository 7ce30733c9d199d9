#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include "command_line.h"
#include "command_line_answer.h"
#include "error_box.h"
#include "font_configuration.h"
#include "mainUnit.h"
#include "readings_left_running.h"
#include "velmora_application.h"

int main(int argc, char* argv[]) {
    // --help and --version, answered before anything connects to a display.
    if (argc > 1) {
        if (const std::optional<int> status = velmora::answerWithoutDisplay(argc, argv))
            return *status;
    }
    velmora::startReadingFontConfiguration();
    velmora::VelmoraApplication application(argc, argv);
    // The program's own arguments, Qt's taken out; on Windows, unlike argv,
    // they keep every character of a file's name.
    const velmora::CommandLine commandLine(velmora::VelmoraApplication::arguments());
    if (commandLine.request() != velmora::CommandLine::Request::Window)
        return velmora::answerCommandLine(commandLine);
    try {
        TForm1 Form1;
        Form1.show();
        Form1.openGamesFileNamedIn(commandLine);
        velmora::VelmoraApplication::exec();
    } catch (...) {
        // Whatever escapes start-up or the event loop is shown, and the program
        // still ends normally.
        velmora::showErrorBox(velmora::exceptionMessage(std::current_exception()));
    }
    // A reading the window gave up may be held up in the system for good: the
    // program ends without waiting for it, and leaves its static objects, which
    // the reading's thread may still use, as they are.
    if (velmora::readingsStillRunning()) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}
