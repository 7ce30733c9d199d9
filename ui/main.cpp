#include <exception>

#include "error_box.h"
#include "font_configuration.h"
#include "mainUnit.h"
#include "velmora_application.h"

int main(int argc, char* argv[]) {
    velmora::startReadingFontConfiguration();
    velmora::VelmoraApplication application(argc, argv);
    try {
        TForm1 Form1;
        Form1.show();
        // The program's own arguments, Qt's taken out; on Windows, unlike argv,
        // they keep every character of a file's name.
        Form1.openGamesFileNamedIn(velmora::VelmoraApplication::arguments());
        velmora::VelmoraApplication::exec();
    } catch (...) {
        // Whatever escapes start-up or the event loop is shown, and the program
        // still ends normally.
        velmora::showErrorBox(velmora::exceptionMessage(std::current_exception()));
    }
    return 0;
}
