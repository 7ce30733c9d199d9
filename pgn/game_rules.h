#pragma once

// Which games count for a rating estimate, and how each ended.

#include <cstdint>
#include <string_view>

#include "pgn/game_tags.h"

namespace velmora::pgn {

enum class Outcome { WhiteWon, BlackWon, Drawn, Unfinished };

// Why a game counts or not, in the order the reasons are checked.
enum class Standing {
    Counted,
    OtherVariant, // a variant other than standard chess, set-up positions and Chess960
    Unfinished,   // "*", or no result at all
    NotPlayedOut, // abandoned or unterminated, whatever result it was given
};

struct Judgement {
    Standing standing;
    Outcome outcome;
};

Judgement judge(const GameTags& game);

// A rating as a tag gives it: a positive whole number of at most nine digits,
// blanks around it allowed; 0 for anything else ("", "-", "?", "2400?", "0").
std::uint32_t ratingOf(std::string_view elo);

} // namespace velmora::pgn
