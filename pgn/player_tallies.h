#pragma once

// The tally of every player in a collection, game by game. Each name is
// decoded (UTF-8, or Windows-1252 where it is not) and put into its
// comparison form as its game is read, so that names that compare equal are
// one player from the start; finish() orders the players.
//
// What is held per player: the tally with its name, the comparison form in
// one shared buffer with its start, and a place in the hash set that finds
// it. The finished collection keeps all of it but the hash set.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "pgn/collection.h"
#include "pgn/game_tags.h"

namespace velmora::pgn {

class PlayerTallies {
public:
    PlayerTallies();
    // The hash set refers back to this object.
    PlayerTallies(const PlayerTallies&) = delete;
    PlayerTallies& operator=(const PlayerTallies&) = delete;

    void add(const GameTags& game);
    // The collection, the tallies moved into it. Throws ReadError when it
    // holds nothing to count.
    Collection finish();

private:
    using Index = std::uint32_t;

    // The set holds players' indices and is searched by comparison form.
    struct KeyHash {
        using is_transparent = void;
        const PlayerTallies* tallies;
        std::size_t operator()(std::string_view key) const;
        std::size_t operator()(Index player) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        const PlayerTallies* tallies;
        bool operator()(Index a, Index b) const { return a == b; }
        bool operator()(std::string_view key, Index player) const;
        bool operator()(Index player, std::string_view key) const;
    };

    std::string_view keyOf(Index player) const;
    PlayerTally& tallyOf(std::string name, std::string_view key);

    std::vector<PlayerTally> tallies; // in order of first appearance
    // Every player's comparison form, each ended by a line feed, and where
    // each starts; the last start is the buffer's end.
    std::string keys;
    std::vector<std::size_t> keyStarts{0};
    std::unordered_set<Index, KeyHash, KeyEqual> byKey;

    std::uint64_t games = 0;
    std::uint64_t gamesWithTags = 0;
    std::uint64_t gamesNamingPlayers = 0;
};

} // namespace velmora::pgn
