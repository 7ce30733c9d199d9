#include "centred_message_box.h"

#include <QIcon>
#include <QPushButton>
#include <QShowEvent>

#include "application_title.h"
#include "screen_centre.h"

namespace velmora {

CentredMessageBox::CentredMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* owner)
    : QMessageBox(icon, applicationTitle(), text, QMessageBox::NoButton, owner) {
    setTextFormat(Qt::PlainText);
    QPushButton* ok = addButton(QMessageBox::Ok);
    ok->setIcon(QIcon()); // a plain "OK", as the box itself shows no icon either
    setDefaultButton(ok);
    setEscapeButton(ok);
}

void CentredMessageBox::showEvent(QShowEvent* event) {
    // The base class sizes the box to its text and places it over its owner; the
    // box is then moved before it first appears on the screen.
    QMessageBox::showEvent(event);
    if (!event->spontaneous())
        centreOnScreen(*this);
}

} // namespace velmora
