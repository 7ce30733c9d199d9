#include "file_drops.h"

#include <QDropEvent>
#include <QMetaObject>
#include <QMimeData>
#include <QWidget>

namespace velmora {

FileDrops::FileDrops(QWidget& window) : QObject(&window) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // Drags go to the control under the pointer that takes drops (the fields,
    // the viewport of the results area); the others pass them to the window.
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (QWidget* control : controls)
        control->installEventFilter(this);
}

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent is a QDragMoveEvent.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData() == nullptr || !drag->mimeData()->hasUrls())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData() == nullptr || !drop->mimeData()->hasUrls())
            break;
        const QList<QUrl> urls = drop->mimeData()->urls();
        drop->acceptProposedAction();
        if (!urls.isEmpty()) {
            QMetaObject::invokeMethod(
                this, [this, url = urls.constFirst()] { emit dropped(url); }, Qt::QueuedConnection);
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
