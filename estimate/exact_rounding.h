#pragma once

// Every rounding of the rating arithmetic, done by a correctly rounding library
// rather than by the processor's floating-point unit, so that the results are
// the same bits on every processor and under any floating-point mode a caller
// has set. This header speaks in plain C++ types only.

#include <cstdint>
#include <optional>
#include <string_view>

#include "estimate/extended.h"

namespace velmora {

// (-1)^negative x 0.<digits> x 10^exponent, rounded to nearest (ties to even)
// to extended precision, denormals included. digits are decimal digits with
// neither leading nor trailing zeros; empty digits stand for zero. Nothing when
// the value rounds beyond the largest extended value.
std::optional<Extended> roundDecimalToExtended(bool negative, std::string_view digits,
                                               std::int64_t exponent);

// An extended value rounded to nearest (ties to even) to single precision,
// denormals included. Nothing when it rounds beyond the largest single value,
// which is from 2^128 - 2^103 on.
std::optional<float> roundToSingle(const Extended& value);

// ((2 x won + draws) x 100) / (2 x games), each operation rounded to nearest
// extended. Nothing when 2 x games is zero.
std::optional<Extended> scoreQuotient(float won, float draws, float games);

// Whether won + draws, rounded to nearest extended, is greater than games.
bool sumExceeds(float won, float draws, float games);

} // namespace velmora
