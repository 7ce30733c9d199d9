#include <cstring>
#include <string_view>

#include "pgn/collection.h"
#include "pgn/game_scanner.h"
#include "pgn/name_key.h"
#include "pgn/player_tallies.h"
#include "pgn/unicode_text.h"

namespace velmora::pgn {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view blanks = " \t\r\n\f\v";

const char* describe(ReadProblem problem) {
    switch (problem) {
    case ReadProblem::Empty:
        return "the file is empty";
    case ReadProblem::NotPgn:
        return "the file holds no games in PGN";
    case ReadProblem::NoFinishedGame:
        return "the file holds no finished game";
    case ReadProblem::TooLarge:
        return "the file holds more games than can be counted";
    }
    return "the file cannot be read";
}

} // namespace

ReadError::ReadError(ReadProblem problem)
    : std::runtime_error(describe(problem)), problem_(problem) {}

std::uint64_t PlayerTally::opponentRating() const {
    if (ratedOpponents == 0)
        return 0;
    const std::uint64_t mean = opponentRatingSum / ratedOpponents;
    const std::uint64_t remainder = opponentRatingSum % ratedOpponents;
    // Halves up: the remainder is at least the half of the divisor.
    return remainder >= ratedOpponents - remainder ? mean + 1 : mean;
}

struct CollectionReader::State {
    PlayerTallies tallies;
    GameScanner scanner{[this](const GameTags& game) { tallies.add(game); }};
    Utf8Check utf8;
    // The file's first bytes while they may still be a byte order mark.
    std::string start;
    bool startDone = false;
    bool sawText = false;

    void scan(std::string_view bytes) {
        if (!sawText)
            sawText = bytes.find_first_not_of(blanks) != std::string_view::npos;
        scanner.feed(bytes);
    }
};

CollectionReader::CollectionReader() : state(std::make_unique<State>()) {}
CollectionReader::~CollectionReader() = default;

void CollectionReader::read(std::string_view chunk) {
    // No text file holds a NUL byte; pictures, archives, UTF-16 text and
    // random bytes do, and are turned away at once.
    if (!chunk.empty() && std::memchr(chunk.data(), 0, chunk.size()) != nullptr)
        throw ReadError(ReadProblem::NotPgn);
    state->utf8.feed(chunk);
    if (!state->startDone) {
        const std::size_t taken =
            std::min(chunk.size(), byteOrderMark.size() - state->start.size());
        state->start.append(chunk.substr(0, taken));
        chunk.remove_prefix(taken);
        if (state->start.size() < byteOrderMark.size() &&
            byteOrderMark.substr(0, state->start.size()) == state->start)
            return;
        state->startDone = true;
        if (state->start != byteOrderMark)
            state->scan(state->start);
    }
    state->scan(chunk);
}

Collection CollectionReader::finish() {
    if (!state->startDone && state->start != byteOrderMark)
        state->scan(state->start);
    state->scanner.finish();
    if (!state->sawText)
        throw ReadError(ReadProblem::Empty);
    return state->tallies.finish(!state->utf8.wellFormed());
}

Collection readCollection(std::string_view bytes) {
    CollectionReader reader;
    reader.read(bytes);
    return reader.finish();
}

std::vector<std::size_t> playersMatching(const Collection& collection, std::string_view typed) {
    Utf8Check check;
    check.feed(typed);
    const std::string wanted =
        comparisonKey(check.wellFormed() ? std::string(typed) : latin1ToUtf8(typed));
    std::vector<std::size_t> matching;
    for (std::size_t i = 0; i < collection.players.size(); ++i)
        if (comparisonKey(collection.players[i].name).find(wanted) != std::string::npos)
            matching.push_back(i);
    return matching;
}

} // namespace velmora::pgn
