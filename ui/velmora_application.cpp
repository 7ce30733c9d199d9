#include "velmora_application.h"

#include "error_box.h"
#include "pictures.h"

namespace velmora {

VelmoraApplication::VelmoraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setWindowIcon(programIcon());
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
