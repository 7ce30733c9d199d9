#include "pgn/player_index.h"

#include <functional>

namespace velmora::pgn {
namespace {

constexpr std::size_t firstSize = 1024;

std::uint32_t hashHalfOf(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash >> 32);
}

} // namespace

std::uint64_t PlayerIndex::hashOf(std::string_view key) {
    // The library's hash, spread over all 64 bits on every platform (size_t
    // is 32 bits in WebAssembly) by the SplitMix64 finaliser.
    std::uint64_t hash = std::hash<std::string_view>{}(key);
    hash = (hash ^ (hash >> 30)) * 0xBF58476D1CE4E5B9u;
    hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EBu;
    return hash ^ (hash >> 31);
}

std::optional<PlayerIndex::Player> PlayerIndex::find(std::string_view key) const {
    if (slots.empty())
        return std::nullopt;
    const std::uint64_t hash = hashOf(key);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots[i];
        if (slot == 0)
            return std::nullopt;
        if (static_cast<std::uint32_t>(slot >> 32) == hashHalfOf(hash)) {
            const Player player = static_cast<Player>(slot) - 1;
            if (keyFor(player) == key)
                return player;
        }
    }
}

void PlayerIndex::add(Player player, std::string_view key) {
    if ((count + 1) * 4 > slots.size() * 3)
        grow();
    const std::uint64_t hash = hashOf(key);
    place((Slot{hashHalfOf(hash)} << 32) | (Slot{player} + 1), hash);
    ++count;
}

void PlayerIndex::clear() {
    std::vector<Slot>().swap(slots);
    count = 0;
}

void PlayerIndex::grow() {
    std::vector<Slot> old(slots.empty() ? firstSize : slots.size() * 2, 0);
    old.swap(slots);
    for (const Slot slot : old)
        if (slot != 0)
            place(slot, hashOf(keyFor(static_cast<Player>(slot) - 1)));
}

void PlayerIndex::place(Slot slot, std::uint64_t hash) {
    const std::size_t mask = slots.size() - 1;
    std::size_t i = hash & mask;
    while (slots[i] != 0)
        i = (i + 1) & mask;
    slots[i] = slot;
}

} // namespace velmora::pgn
