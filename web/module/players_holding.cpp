#include "players_holding.h"

#include <array>
#include <cstring>
#include <numeric>

#include "pgn/name_key.h"
#include "pgn/unicode_text.h"

namespace velmora::web {

namespace {

// The bit of each byte's kind: a to z, 0 to 9, the blank, the comma, the full
// stop and the hyphen have one each, which no other byte shares; the bytes of
// other characters share sixteen by their low bits, and the rest eight.
constexpr int ownKinds = 40;

constexpr std::array<std::uint8_t, 256> kindBits = [] {
    std::array<std::uint8_t, 256> bits{};
    for (int byte = 0; byte < 256; ++byte)
        bits[byte] = static_cast<std::uint8_t>(byte >= 0x80 ? ownKinds + (byte & 15)
                                                            : ownKinds + 16 + (byte & 7));
    for (int letter = 0; letter < 26; ++letter)
        bits['a' + letter] = static_cast<std::uint8_t>(letter);
    for (int digit = 0; digit < 10; ++digit)
        bits['0' + digit] = static_cast<std::uint8_t>(26 + digit);
    bits[' '] = 36;
    bits[','] = 37;
    bits['.'] = 38;
    bits['-'] = 39;
    return bits;
}();

std::uint64_t kindsOf(std::string_view text) {
    std::uint64_t kinds = 0;
    for (const char byte : text)
        kinds |= std::uint64_t{1} << kindBits[static_cast<unsigned char>(byte)];
    return kinds;
}

std::uint64_t pairsOf(std::string_view text) {
    std::uint64_t pairs = 0;
    for (std::size_t at = 1; at < text.size(); ++at)
        pairs |= std::uint64_t{1} << ((static_cast<unsigned char>(text[at - 1]) * 31u +
                                       static_cast<unsigned char>(text[at])) &
                                      63u);
    return pairs;
}

// Whether the form holds the text, looked for byte by byte: a form is a name's
// few dozen bytes, where the C++ library's search costs more to set up than
// it saves.
bool holds(std::string_view form, std::string_view wanted) {
    if (form.size() < wanted.size())
        return false;
    const std::size_t last = form.size() - wanted.size();
    if (wanted.size() == 1)
        return form.find(wanted[0]) != std::string_view::npos;
    // Two bytes compared at once.
    std::uint16_t start;
    std::memcpy(&start, wanted.data(), sizeof start);
    for (std::size_t at = 0; at <= last; ++at) {
        std::uint16_t here;
        std::memcpy(&here, form.data() + at, sizeof here);
        if (here != start)
            continue;
        std::size_t same = 2;
        while (same < wanted.size() && form[at + same] == wanted[same])
            ++same;
        if (same == wanted.size())
            return true;
    }
    return false;
}

} // namespace

PlayerFilter::PlayerFilter(const pgn::Collection& collection) : collection_(collection) {
    const std::string_view keys = collection.matchKeys;
    const std::vector<std::size_t>& starts = collection.matchKeyStarts;
    summaries_.reserve(collection.players.size());
    for (std::size_t player = 0; player + 1 < starts.size(); ++player) {
        const std::string_view form =
            keys.substr(starts[player], starts[player + 1] - starts[player]);
        summaries_.push_back({kindsOf(form), pairsOf(form)});
    }
}

const std::vector<std::size_t>& PlayerFilter::holding(std::string_view typed) {
    std::string wanted = pgn::comparisonKey(pgn::asUtf8(typed));
    const bool narrowing = lastValid_ && wanted.find(lastWanted_) != std::string::npos;
    lastValid_ = false;
    if (wanted.empty()) {
        holding_.resize(summaries_.size());
        std::iota(holding_.begin(), holding_.end(), std::size_t{0});
    } else {
        const std::string_view keys = collection_.matchKeys;
        const std::vector<std::size_t>& starts = collection_.matchKeyStarts;
        const std::uint64_t needed = kindsOf(wanted);
        const std::uint64_t neededPairs = pairsOf(wanted);
        const bool kindsDecide =
            wanted.size() == 1 && kindBits[static_cast<unsigned char>(wanted[0])] < ownKinds;
        const auto holds = [&](std::size_t player) {
            const Summary& summary = summaries_[player];
            if ((summary.kinds & needed) != needed || (summary.pairs & neededPairs) != neededPairs)
                return false;
            return kindsDecide ||
                   web::holds(keys.substr(starts[player], starts[player + 1] - starts[player]),
                              wanted);
        };
        if (narrowing) {
            // Those of the last text's players that hold the new one, in place.
            std::size_t kept = 0;
            for (const std::size_t player : holding_)
                if (holds(player))
                    holding_[kept++] = player;
            holding_.resize(kept);
        } else {
            holding_.clear();
            for (std::size_t player = 0; player < summaries_.size(); ++player)
                if (holds(player))
                    holding_.push_back(player);
        }
    }
    lastWanted_ = std::move(wanted);
    lastValid_ = true;
    return holding_;
}

} // namespace velmora::web
