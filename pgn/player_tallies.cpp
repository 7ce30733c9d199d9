#include "pgn/player_tallies.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "pgn/game_rules.h"
#include "pgn/name_key.h"
#include "pgn/unicode_text.h"

namespace velmora::pgn {
namespace {

// "?" is the standard's name for a player nobody knows.
bool namesAPlayer(const std::string& name) {
    return !name.empty() && name != "?";
}

std::uint64_t checkedSum(std::uint64_t a, std::uint64_t b) {
    if (b > UINT64_MAX - a)
        throw ReadError(ReadProblem::TooLarge);
    return a + b;
}

void addCounts(PlayerTally& into, const PlayerTally& from) {
    for (auto field :
         {&PlayerTally::games, &PlayerTally::played, &PlayerTally::won, &PlayerTally::drawn,
          &PlayerTally::unfinished, &PlayerTally::notPlayedOut, &PlayerTally::otherVariant,
          &PlayerTally::ratedOpponents, &PlayerTally::opponentRatingSum})
        into.*field = checkedSum(into.*field, from.*field);
}

} // namespace

PlayerTally& PlayerTallies::tallyOf(const std::string& rawName) {
    const auto [place, added] = indexByName.try_emplace(rawName, tallies.size());
    if (added) {
        tallies.emplace_back();
        tallies.back().name = rawName;
    }
    return tallies[place->second];
}

void PlayerTallies::add(const GameTags& game) {
    ++games;
    if (game.hasTags)
        ++gamesWithTags;
    const std::string white = collapseBlanks(game.white);
    const std::string black = collapseBlanks(game.black);
    const bool whiteNamed = namesAPlayer(white);
    // A game with the same name on both sides is that player's game once.
    const bool blackNamed = namesAPlayer(black) && black != white;
    if (!whiteNamed && !blackNamed)
        return;
    ++gamesNamingPlayers;

    const Judgement judgement = judge(game);
    const auto count = [&judgement](PlayerTally& player, Outcome win, std::uint32_t opponent) {
        ++player.games;
        switch (judgement.standing) {
        case Standing::OtherVariant:
            ++player.otherVariant;
            return;
        case Standing::NotPlayedOut:
            ++player.notPlayedOut;
            return;
        case Standing::Unfinished:
            ++player.unfinished;
            return;
        case Standing::Counted:
            break;
        }
        ++player.played;
        if (judgement.outcome == win)
            ++player.won;
        else if (judgement.outcome == Outcome::Drawn)
            ++player.drawn;
        if (opponent > 0) {
            ++player.ratedOpponents;
            player.opponentRatingSum = checkedSum(player.opponentRatingSum, opponent);
        }
    };
    // Looked up one after the other: a new name may move the tallies.
    if (whiteNamed)
        count(tallyOf(white), Outcome::WhiteWon, ratingOf(game.blackElo));
    if (blackNamed)
        count(tallyOf(black), Outcome::BlackWon, ratingOf(game.whiteElo));
}

Collection PlayerTallies::finish(bool latin1) const {
    if (gamesWithTags == 0)
        throw ReadError(ReadProblem::NotPgn);

    // Names that differ only in blanks and case are one player, under the
    // name the file wrote first.
    std::map<std::string, PlayerTally> byKey;
    for (const PlayerTally& raw : tallies) {
        std::string name = latin1 ? latin1ToUtf8(raw.name) : raw.name;
        std::string key = comparisonKey(name);
        const auto [place, added] = byKey.try_emplace(std::move(key));
        if (added) {
            place->second = raw;
            place->second.name = std::move(name);
        } else {
            addCounts(place->second, raw);
        }
    }

    Collection collection;
    collection.games = games;
    collection.readAsLatin1 = latin1;
    std::vector<std::pair<const std::string*, const PlayerTally*>> counted;
    std::size_t inEveryGame = 0;
    const PlayerTally* everyGamePlayer = nullptr;
    for (const auto& [key, player] : byKey) {
        if (player.games == gamesNamingPlayers) {
            ++inEveryGame;
            everyGamePlayer = &player;
        }
        if (player.played > 0)
            counted.emplace_back(&key, &player);
    }
    if (counted.empty())
        throw ReadError(ReadProblem::NoFinishedGame);

    std::sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) {
        return std::tie(b.second->played, *a.first) < std::tie(a.second->played, *b.first);
    });
    for (const auto& [key, player] : counted) {
        if (inEveryGame == 1 && player == everyGamePlayer)
            collection.playerInEveryGame = collection.players.size();
        collection.players.push_back(*player);
    }
    return collection;
}

} // namespace velmora::pgn
