#pragma once

// The arithmetic on the counts: single-precision storage, extended-precision
// intermediates, and the score percentage truncated the way the x87 truncates.

#include <cstdint>
#include <stdexcept>

#include "estimate/extended.h"

namespace velmora {

// A floating-point fault of the score arithmetic: a count too large for single
// precision, a division by zero or 0/0.
class ArithmeticFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stores an extended value in single precision, rounded to nearest (ties to
// even). A value that rounds beyond the largest single is an overflow fault; a
// value too small becomes 0 or a denormal.
float storeAsSingle(const Extended& value);

// ((2 x won + draws) x 100) / (2 x games) in extended precision, truncated toward
// zero to 64 bits, of which the low 32 bits read as signed are the result. A
// quotient of magnitude 2^63 or more gives 0. A zero games count is a fault.
std::int32_t scorePercent(float won, float draws, float games);

// Wins plus draws, summed in extended precision, beyond the games played.
bool moreResultsThanGames(float won, float draws, float games);

// An extended value truncated toward zero to 64 bits, as the x87 stores it; the
// low 32 bits read as signed. Magnitudes of 2^63 or more give the x87's
// "integer indefinite", 0x8000000000000000, whose low 32 bits are 0.
std::int32_t truncateToLow32Bits(const Extended& value);

} // namespace velmora
