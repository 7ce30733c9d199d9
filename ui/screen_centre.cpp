#include "screen_centre.h"

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace velmora {

namespace {

// Watches a window's platform window for its first exposure, centres the
// widget again then, and goes away. The exposure comes after the window manager
// has reparented the window into its frame and told its size, and before the
// contents are first drawn.
class CentreOnFirstExposure final : public QObject {
public:
    CentreOnFirstExposure(QWidget& widget, QWindow& window) : QObject(&window), widget_(&widget) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            if (widget_ != nullptr)
                centreOnScreen(*widget_);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> widget_;
};

} // namespace

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    if (frame.topLeft() != window.pos())
        window.move(frame.topLeft());
}

void centreOnScreenOnceFramed(QWidget& window) {
    centreOnScreen(window);
    if (QWindow* platformWindow = window.windowHandle()) {
        platformWindow->installEventFilter(new CentreOnFirstExposure(window, *platformWindow));
    }
}

} // namespace velmora
