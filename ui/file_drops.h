#pragma once

#include <QObject>
#include <QUrl>

class QWidget;

namespace velmora {

// Takes the files dragged onto a window, wherever on it they are dropped. The
// window and every control on it hand dragged files here, so that a file
// dropped on a field is opened rather than typed in as its name; text dragged
// onto a field is still typed in as before.
class FileDrops final : public QObject {
    Q_OBJECT
public:
    explicit FileDrops(QWidget& window);

signals:
    // The first of the files dropped (a file manager may drag several). Sent
    // through the event queue: the drop is over, and the dragging program has
    // its answer, before the file is opened.
    void dropped(const QUrl& url);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace velmora
