#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QProgressDialog;
class QWidget;

namespace velmora {

class GamesFileReading;

// How far a reading is, shown once it has taken a second: a small file is read
// without anything flashing up. The dialog shows the bytes read against the
// file's size and offers Cancel (Escape and closing it cancel too). It is not
// modal: a modal progress dialog runs the event loop inside each update, where
// the end of the reading could delete it; and the window may as well go on
// taking input meanwhile. It stays over the window it belongs to.
class ReadingProgress final : public QObject {
    Q_OBJECT
public:
    ReadingProgress(QWidget& owner, const QString& fileName, const GamesFileReading& reading);
    // Closes the dialog.
    ~ReadingProgress() override;

signals:
    // The user cancelled the reading. Whoever deletes this object in answer
    // must connect with Qt::QueuedConnection: the signal comes from the dialog.
    void cancelled();

private:
    void showDialog();
    void update();

    QWidget& owner_;
    const QString fileName_;
    const GamesFileReading& reading_;
    QTimer timer_;
    std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace velmora
