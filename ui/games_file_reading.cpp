#include "games_file_reading.h"

#include <QFile>
#include <QFileInfo>

#include <string_view>
#include <vector>

namespace velmora {

namespace {

// Large enough that reading is not slowed by the calls, small enough that a
// cancellation or a progress update follows within a blink.
constexpr qint64 chunkSize = qint64(1) << 20;

} // namespace

GamesFileReading::GamesFileReading(QString path)
    : path_(std::move(path)), outcome_(CancelledReading{}) {}

GamesFileReading::~GamesFileReading() {
    cancel();
    wait();
}

void GamesFileReading::run() {
    // Nothing may escape a thread's function; what escapes the reader is
    // handed to the window's thread, which shows it.
    try {
        outcome_ = read();
    } catch (...) {
        outcome_ = std::current_exception();
    }
}

GamesReadOutcome GamesFileReading::read() {
    // Opening a folder succeeds on some systems; reading it never gives games.
    if (QFileInfo(path_).isDir())
        return UnreadableGamesFile{};
    QFile file(path_);
    // Unbuffered: the chunks go straight from the system into the reader.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return UnreadableGamesFile{};
    fileSize_ = file.isSequential() ? 0 : file.size();

    pgn::CollectionReader reader;
    std::vector<char> chunk(chunkSize);
    try {
        for (;;) {
            if (cancelled_)
                return CancelledReading{};
            const qint64 length = file.read(chunk.data(), chunkSize);
            if (length < 0)
                return UnreadableGamesFile{};
            if (length == 0)
                break;
            reader.read(std::string_view(chunk.data(), std::size_t(length)));
            bytesRead_ += length;
        }
        return reader.finish();
    } catch (const pgn::ReadError& error) {
        return error.problem();
    }
}

} // namespace velmora
