#include "screen_centre.h"

#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace velmora {

namespace {

// The frame a window manager has put around a window so far; none without a
// window manager, and none before the window manager has taken the window.
QMargins frameMarginsOf(const QWidget& window) {
    const QWindow* platformWindow = window.windowHandle();
    return platformWindow != nullptr ? platformWindow->frameMargins() : QMargins();
}

// While a window manager reparents a window, the frame read back can be
// half-made, smaller than the window itself, which gives negative margins; such
// margins are not used.
bool plausible(const QMargins& frame) {
    return frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

// Follows a window's platform window after it was first shown: whenever it is
// exposed, moved, resized or activated with a frame or a size other than those it
// was last centred with, it is centred again. While a window manager takes the
// window, it reports the frame, and at times a passing size, in an order of its
// own. The watch ends once the framed window is active, and when someone else,
// such as the user, moves it: after that the place is the user's.
class CentreWhenFramed final : public QObject {
public:
    CentreWhenFramed(QWidget& widget, QWindow& window) : QObject(&window), widget_(&widget) {
        remember();
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (widget_ == nullptr || (type != QEvent::Expose && type != QEvent::Move &&
                                   type != QEvent::Resize && type != QEvent::FocusIn))
            return false;
        const QMargins frame = frameMarginsOf(*widget_);
        if (!plausible(frame))
            return false;
        const bool movedByOthers = type == QEvent::Move && frame == centredWith_ &&
                                   widget_->geometry().topLeft() != placedAt_;
        if (frame != centredWith_ || widget_->size() != centredSize_) {
            centreOnScreen(*widget_);
            remember();
        }
        if (!frame.isNull() && (type == QEvent::FocusIn || movedByOthers))
            deleteLater();
        return false;
    }

private:
    void remember() {
        centredWith_ = frameMarginsOf(*widget_);
        centredSize_ = widget_->size();
        placedAt_ = widget_->geometry().topLeft();
    }

    QPointer<QWidget> widget_;
    QMargins centredWith_;
    QSize centredSize_;
    QPoint placedAt_;
};

} // namespace

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    // The frame comes from the platform window, which asks the window manager;
    // the widget's own idea of it may not have caught up yet.
    QMargins frameMargins = frameMarginsOf(window);
    if (!plausible(frameMargins))
        frameMargins = QMargins();
    // A window manager taking the window may report a passing size, such as the
    // one the window had before Qt sized it, which the window's own limits rule
    // out; the window is centred at the size it keeps.
    const QSize size =
        window.size().expandedTo(window.minimumSize()).boundedTo(window.maximumSize());
    QRect frame = QRect(window.geometry().topLeft(), size).marginsAdded(frameMargins);
    frame.moveCenter(screen->availableGeometry().center());
    const QPoint inside = frame.topLeft() + QPoint(frameMargins.left(), frameMargins.top());
    if (inside != window.geometry().topLeft() || size != window.size())
        window.setGeometry(QRect(inside, size));
}

void centreOnScreenOnceFramed(QWidget& window) {
    centreOnScreen(window);
    if (QWindow* platformWindow = window.windowHandle()) {
        platformWindow->installEventFilter(new CentreWhenFramed(window, *platformWindow));
    }
}

} // namespace velmora
