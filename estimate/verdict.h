#pragma once

#include "estimate/diff_table.h"
#include "estimate/result_line.h"
#include <cstdint>

namespace velmora {

struct Verdict {
    ResultLine line;
    std::int32_t estimate; // lowest rating consistent with the score; 0 when none follows
};

// The verdict for a score of percent (0..100) against opponents rated
// opponentRating, or, when that is 0 (unknown), in rating differences. Sums and
// differences with the rating wrap around in 32 bits.
Verdict verdictFor(const DiffTable& diffTable, std::int32_t opponentRating, std::int32_t percent);

} // namespace velmora
