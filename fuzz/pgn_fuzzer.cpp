// The games reader on any bytes at all: it never crashes, never reads out of
// bounds and never overflows, and its tally adds up. The input is read whole,
// and again in two pieces cut where its first byte says: both reads agree.
// Where it holds no CR, it is read once more with every LF a lone CR, as old
// Macintosh programs end lines: that too agrees.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_check.h"
#include "pgn/collection.h"

namespace {

using velmora::fuzzing::require;
using velmora::pgn::Collection;
using velmora::pgn::CollectionReader;
using velmora::pgn::PlayerTally;
using velmora::pgn::ReadError;
using velmora::pgn::ReadProblem;

using Outcome = std::variant<Collection, ReadProblem>;

Outcome readInPieces(std::string_view bytes, std::size_t cut) {
    try {
        CollectionReader reader;
        reader.read(bytes.substr(0, cut));
        reader.read(bytes.substr(cut));
        return reader.finish();
    } catch (const ReadError& error) {
        return error.problem();
    }
}

std::string describe(const PlayerTally& p) {
    return p.name + ": games " + std::to_string(p.games) + ", played " + std::to_string(p.played) +
           ", won " + std::to_string(p.won) + ", drawn " + std::to_string(p.drawn) +
           ", unfinished " + std::to_string(p.unfinished) + ", not played out " +
           std::to_string(p.notPlayedOut) + ", other variant " + std::to_string(p.otherVariant);
}

void checkCollection(const Collection& collection) {
    std::uint64_t appearances = 0;
    for (const PlayerTally& p : collection.players) {
        require(p.played > 0, "a listed player has a counted game", describe(p));
        require(p.played + p.leftOut() == p.games, "counted and left out add up to the games",
                describe(p));
        require(p.won + p.drawn <= p.played, "wins and draws are among the counted games",
                describe(p));
        require(p.ratedOpponents <= p.played, "rated opponents are among the counted games",
                describe(p));
        require(p.opponentRating() <= 999'999'999, "the opponents' mean is a tag's rating",
                describe(p));
        require(!p.name.empty() && p.name.front() != ' ' && p.name.back() != ' ',
                "names are trimmed", describe(p));
        appearances += p.games;
    }
    require(appearances <= 2 * collection.games, "a game names at most two players");
    if (collection.playerInEveryGame)
        require(*collection.playerInEveryGame < collection.players.size(),
                "the player in every game is listed");
}

bool sameTally(const PlayerTally& a, const PlayerTally& b) {
    return a.name == b.name && a.games == b.games && a.played == b.played && a.won == b.won &&
           a.drawn == b.drawn && a.unfinished == b.unfinished && a.notPlayedOut == b.notPlayedOut &&
           a.otherVariant == b.otherVariant && a.ratedOpponents == b.ratedOpponents &&
           a.opponentRatingSum == b.opponentRatingSum;
}

void requireSame(const Outcome& whole, const Outcome& other, const char* how) {
    require(whole.index() == other.index(), how, "both succeed or fail");
    if (const auto* problem = std::get_if<ReadProblem>(&whole)) {
        require(*problem == std::get<ReadProblem>(other), how, "the same problem");
        return;
    }
    const Collection& a = std::get<Collection>(whole);
    const Collection& b = std::get<Collection>(other);
    require(a.games == b.games && a.players.size() == b.players.size() &&
                a.playerInEveryGame == b.playerInEveryGame && a.matchKeys == b.matchKeys,
            how, "the same collection");
    for (std::size_t i = 0; i < a.players.size(); ++i)
        require(sameTally(a.players[i], b.players[i]), how,
                describe(a.players[i]) + " / " + describe(b.players[i]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = bytes.empty() ? 0 : data[0] % (bytes.size() + 1);

    const Outcome whole = readInPieces(bytes, bytes.size());
    if (const auto* collection = std::get_if<Collection>(&whole))
        checkCollection(*collection);
    requireSame(whole, readInPieces(bytes, cut), "read whole and in pieces");
    if (bytes.find('\r') == std::string_view::npos) {
        std::string carriageReturns(bytes);
        std::replace(carriageReturns.begin(), carriageReturns.end(), '\n', '\r');
        requireSame(whole, readInPieces(carriageReturns, cut), "lines ended by LF or by CR");
    }
    return 0;
}
