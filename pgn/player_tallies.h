#pragma once

// The tally of every player in a collection, game by game, keyed by the name's
// bytes as the file writes them; finish() decodes the names, merges those that
// compare equal and orders the players.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "pgn/collection.h"
#include "pgn/game_tags.h"

namespace velmora::pgn {

class PlayerTallies {
public:
    void add(const GameTags& game);
    // The collection, read as Latin-1 or as UTF-8. Throws ReadError when it
    // holds nothing to count.
    Collection finish(bool latin1) const;

private:
    PlayerTally& tallyOf(const std::string& rawName);

    std::unordered_map<std::string, std::size_t> indexByName;
    std::vector<PlayerTally> tallies; // names still raw, in order of first appearance
    std::uint64_t games = 0;
    std::uint64_t gamesWithTags = 0;
    std::uint64_t gamesNamingPlayers = 0;
};

} // namespace velmora::pgn
