#include "message_box.h"

#include "centred_message_box.h"

namespace velmora {

void showMessage(QWidget* owner, const QString& text) {
    CentredMessageBox box(QMessageBox::NoIcon, text, owner);
    box.exec();
}

} // namespace velmora
