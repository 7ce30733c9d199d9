#include "readings_left_running.h"

#include <QPointer>

#include <vector>

#include "games_file_reading.h"

namespace velmora {

namespace {

// A reading whose thread ends while the event loop runs deletes itself, which
// clears its entry.
std::vector<QPointer<GamesFileReading>>& keptReadings() {
    static std::vector<QPointer<GamesFileReading>> readings;
    return readings;
}

} // namespace

void leaveRunning(GamesFileReading* reading) {
    reading->setParent(nullptr);
    reading->cancel();
    QObject::connect(reading, &QThread::finished, reading, &QObject::deleteLater,
                     Qt::UniqueConnection);
    // Its thread may have ended before the connection was made.
    if (reading->isFinished()) {
        delete reading;
        return;
    }
    std::erase_if(keptReadings(), [](const QPointer<GamesFileReading>& kept) { return !kept; });
    keptReadings().emplace_back(reading);
}

bool readingsStillRunning() {
    std::erase_if(keptReadings(), [](const QPointer<GamesFileReading>& kept) {
        if (kept && !kept->isFinished())
            return false;
        // Waits for nothing: a finished thread is done, or all but done with
        // Qt's last bookkeeping.
        delete kept.data();
        return true;
    });
    return !keptReadings().empty();
}

} // namespace velmora
