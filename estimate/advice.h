#pragma once

#include <cstdint>

#include "estimate/evaluation.h"

namespace velmora {

// The values of a run that the advice depends on.
struct RunValues {
    float games = 0.0f;
    std::int32_t opponent = 0;
    std::int32_t percent = 0;
    std::int32_t estimate = 0; // lowest rating consistent with the score; 0 when unknown
};

// Appends the closing advice of a run: one line on the amount of evidence or the
// player's strength, then possibly one on the choice of opponents.
void appendAdvice(WindowOperations& window, const RunValues& run);

} // namespace velmora
