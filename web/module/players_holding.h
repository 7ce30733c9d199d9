#pragma once

// The chooser's filter in the page: the players whose names hold the typed
// text, the same players in the same order as pgn::playersMatching finds
// them, fast enough for a keystroke at a million players in WebAssembly.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pgn/collection.h"

namespace velmora::web {

class PlayerFilter {
public:
    // The collection must outlive the filter.
    explicit PlayerFilter(const pgn::Collection& collection);

    // The indices of the players whose names hold the typed text, in the
    // players' order.
    const std::vector<std::size_t>& holding(std::string_view typed);

private:
    const pgn::Collection& collection_;
    // Per player, the kinds of byte its comparison form holds, a bit each
    // (letters and digits a bit of their own), and the pairs of bytes side
    // by side, a bit for a few pairs each: a text can only be in a form that
    // has all of its own, and a letter alone is in every form with its bit.
    struct Summary {
        std::uint64_t kinds;
        std::uint64_t pairs;
    };
    std::vector<Summary> summaries_;
    // The last text's comparison form and its players: a text that holds it
    // (one more letter typed) is looked for among those alone.
    std::string lastWanted_;
    bool lastValid_ = false;
    std::vector<std::size_t> holding_;
};

} // namespace velmora::web
