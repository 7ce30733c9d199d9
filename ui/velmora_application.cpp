#include "velmora_application.h"

#include "error_box.h"
#include "font_configuration.h"
#include "form_font.h"
#include "translations.h"
#include "window_icon.h"

namespace velmora {

VelmoraApplication::VelmoraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    showProgramIconOnWindows();
    waitForFontConfiguration();
    // Every window of the program speaks in the form's font; having it as the
    // application's font also spares loading the desktop's default font at start.
    setFont(formFont());
    // Before any window is made, so that each is made in its language and
    // direction.
    installTranslations();
}

bool VelmoraApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showErrorBox(exceptionMessage(std::current_exception()));
        return false;
    }
}

} // namespace velmora
