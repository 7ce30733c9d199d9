#include "window_icon.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "program_icon.h"

namespace velmora {

namespace {

// Watches the application's events for the first painting of a window, then
// leaves: it hands the larger sizes over later, once that painting is on the screen.
class FullIconAfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued behind the drawing that this event starts, so that the
            // window is on the screen before the large sizes are decoded.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] { QApplication::setWindowIcon(programIcon(windowIconSizes())); },
                Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void showProgramIconOnWindows() {
    QApplication::setWindowIcon(programIcon(titleBarIconSizes()));
    QCoreApplication::instance()->installEventFilter(
        new FullIconAfterFirstPaint(QCoreApplication::instance()));
}

} // namespace velmora
