#include "pgn/player_tallies.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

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

// Moves the elements into the order given (element i becomes the one at
// order[i]), following each cycle of the permutation, so that nothing is
// held twice; order is used up.
template <typename T, typename Index>
void permute(std::vector<T>& elements, std::vector<Index>& order) {
    const Index done = std::numeric_limits<Index>::max();
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (order[start] == done)
            continue;
        T first = std::move(elements[start]);
        std::size_t to = start;
        for (;;) {
            const std::size_t from = order[to];
            order[to] = done;
            if (from == start) {
                elements[to] = std::move(first);
                break;
            }
            elements[to] = std::move(elements[from]);
            to = from;
        }
    }
}

} // namespace

std::size_t PlayerTallies::KeyHash::operator()(std::string_view key) const {
    return std::hash<std::string_view>{}(key);
}

std::size_t PlayerTallies::KeyHash::operator()(Index player) const {
    return (*this)(tallies->keyOf(player));
}

bool PlayerTallies::KeyEqual::operator()(std::string_view key, Index player) const {
    return key == tallies->keyOf(player);
}

bool PlayerTallies::KeyEqual::operator()(Index player, std::string_view key) const {
    return key == tallies->keyOf(player);
}

PlayerTallies::PlayerTallies() : byKey(0, KeyHash{this}, KeyEqual{this}) {}

std::string_view PlayerTallies::keyOf(Index player) const {
    // Less the line feed that ends it.
    return std::string_view(keys).substr(keyStarts[player],
                                         keyStarts[player + 1] - keyStarts[player] - 1);
}

PlayerTally& PlayerTallies::tallyOf(std::string name, std::string_view key) {
    if (const auto found = byKey.find(key); found != byKey.end())
        return tallies[*found];
    if (tallies.size() == std::numeric_limits<Index>::max())
        throw ReadError(ReadProblem::TooLarge);
    const auto player = static_cast<Index>(tallies.size());
    tallies.emplace_back().name = std::move(name);
    keys.append(key);
    keys.push_back('\n');
    keyStarts.push_back(keys.size());
    byKey.insert(player);
    return tallies.back();
}

void PlayerTallies::add(const GameTags& game) {
    ++games;
    if (game.hasTags)
        ++gamesWithTags;
    std::string white = asUtf8(collapseBlanks(game.white));
    std::string black = asUtf8(collapseBlanks(game.black));
    const bool whiteNamed = namesAPlayer(white);
    const std::string whiteKey = whiteNamed ? comparisonKey(white) : std::string();
    const std::string blackKey = namesAPlayer(black) ? comparisonKey(black) : std::string();
    // A game with the same name on both sides, in any case or spacing, is
    // that player's game once.
    const bool blackNamed = namesAPlayer(black) && !(whiteNamed && blackKey == whiteKey);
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
        count(tallyOf(std::move(white), whiteKey), Outcome::WhiteWon, ratingOf(game.blackElo));
    if (blackNamed)
        count(tallyOf(std::move(black), blackKey), Outcome::BlackWon, ratingOf(game.whiteElo));
}

Collection PlayerTallies::finish() {
    if (gamesWithTags == 0)
        throw ReadError(ReadProblem::NotPgn);
    // Nothing more is looked up.
    decltype(byKey)(0, KeyHash{this}, KeyEqual{this}).swap(byKey);

    // The players with a counted game, most first, then by comparison form;
    // then the others, which are dropped.
    std::vector<Index> order(tallies.size());
    std::iota(order.begin(), order.end(), Index{0});
    const auto listed = std::stable_partition(
        order.begin(), order.end(), [this](Index player) { return tallies[player].played > 0; });
    if (listed == order.begin())
        throw ReadError(ReadProblem::NoFinishedGame);
    std::sort(order.begin(), listed, [this](Index a, Index b) {
        if (tallies[a].played != tallies[b].played)
            return tallies[a].played > tallies[b].played;
        return keyOf(a) < keyOf(b);
    });
    const auto count = static_cast<std::size_t>(listed - order.begin());

    std::size_t inEveryGame = 0;
    std::size_t everyGamePlayer = 0;
    for (std::size_t i = 0; i < tallies.size(); ++i) {
        if (tallies[order[i]].games == gamesNamingPlayers) {
            ++inEveryGame;
            everyGamePlayer = i;
        }
    }

    Collection collection;
    collection.games = games;
    if (inEveryGame == 1 && everyGamePlayer < count)
        collection.playerInEveryGame = everyGamePlayer;
    collection.matchKeys.reserve(keyStarts[tallies.size()]);
    collection.matchKeyStarts.reserve(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        collection.matchKeys.append(keys, keyStarts[order[i]],
                                    keyStarts[order[i] + 1] - keyStarts[order[i]]);
        collection.matchKeyStarts.push_back(collection.matchKeys.size());
    }
    std::string().swap(keys);
    std::vector<std::size_t>().swap(keyStarts);

    permute(tallies, order);
    tallies.resize(count);
    collection.players = std::move(tallies);
    return collection;
}

} // namespace velmora::pgn
