#pragma once

#include <QMessageBox>

namespace velmora {

// The program's message boxes: modal, captioned with the application title, a
// single OK button that answers both Enter and Escape, plain text that wraps, and
// placed in the middle of the screen rather than over the window that owns them.
// The owner becomes the box's transient parent, so that where windows cannot
// place themselves (Wayland) the compositor opens the box over its window.
class CentredMessageBox final : public QMessageBox {
    Q_OBJECT
public:
    CentredMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void keepWideEnoughForCaption();
};

// The window a box of the program should belong to: the active window, or else
// the first visible one; none before any window is shown.
QWidget* boxOwner();

} // namespace velmora
