#pragma once

// Finds a player by the comparison form of their name: an open-addressing
// hash table of players' numbers. A server's archive holds a million players
// and more; a node-based set would take five times the memory (a node, its
// allocation and a bucket per player) and a cache miss more per look-up.
// Each slot holds a player's number with a part of their form's hash, so that
// a look-up compares a form only where the hashes agree.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora::pgn {

class PlayerIndex {
public:
    using Player = std::uint32_t;
    // No player's number: the table holds fewer players than this.
    static constexpr Player none = UINT32_MAX;
    // The comparison form of a player already added, from the table's owner.
    using KeyOf = std::string_view (*)(const void* owner, Player player);

    PlayerIndex(KeyOf keyOf, const void* owner) : keyOf(keyOf), owner(owner) {}

    // The player with this form, or none.
    std::optional<Player> find(std::string_view key) const;
    // Adds a player whose form is not in the table yet.
    void add(Player player, std::string_view key);
    // Gives the table's memory back.
    void clear();

private:
    // Bits 0-31 the player's number plus one (0 for an empty slot), bits
    // 32-63 the high half of the form's hash.
    using Slot = std::uint64_t;

    static std::uint64_t hashOf(std::string_view key);
    void grow();
    void place(Slot slot, std::uint64_t hash);

    std::string_view keyFor(Player player) const { return keyOf(owner, player); }

    KeyOf keyOf;
    const void* owner;
    std::vector<Slot> slots; // a power of two of them, at most three quarters taken
    std::size_t count = 0;
};

} // namespace velmora::pgn
