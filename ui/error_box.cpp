#include "error_box.h"

#include "centred_message_box.h"

namespace velmora {

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

QString exceptionMessage(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return {};
    }
}

void showErrorBox(const QString& message) {
    CentredMessageBox box(QMessageBox::Critical, errorBoxText(message), boxOwner());
    box.exec();
}

} // namespace velmora
