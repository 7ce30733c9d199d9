#pragma once

#include <QMessageBox>

namespace velmora {

// The program's message boxes: modal, captioned with the application title, a
// single OK button that answers both Enter and Escape, plain text that wraps, and
// placed in the middle of the screen rather than over the window that owns them.
class CentredMessageBox final : public QMessageBox {
    Q_OBJECT
public:
    CentredMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace velmora
