#include "estimate/score.h"

#include <cfloat>
#include <cmath>

namespace velmora {

float storeAsSingle(long double value) {
    // Half-way between FLT_MAX and 2^128 ties to the even 2^128, which is beyond
    // single precision; anything below rounds to FLT_MAX or less.
    constexpr long double overflowThreshold = 0x1p128L - 0x1p103L;
    const long double magnitude = std::fabs(value);
    if (magnitude >= overflowThreshold) {
        throw ArithmeticFault("count too large for single precision");
    }
    if (magnitude > FLT_MAX) {
        return std::signbit(value) ? -FLT_MAX : FLT_MAX;
    }
    return static_cast<float>(value);
}

std::int32_t scorePercent(float won, float draws, float games) {
    const long double numerator = (2.0L * won + draws) * 100.0L;
    const long double denominator = 2.0L * games;
    if (denominator == 0.0L) {
        throw ArithmeticFault(numerator == 0.0L ? "0/0" : "division by zero");
    }
    const long double quotient = numerator / denominator;

    // Beyond 64 bits the x87 stores its "integer indefinite", 0x8000000000000000,
    // whose low 32 bits are 0.
    if (!(std::fabs(quotient) < 0x1p63L)) {
        return 0;
    }
    const auto truncated = static_cast<std::int64_t>(quotient); // toward zero
    const auto lowBits = static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncated));
    return static_cast<std::int32_t>(lowBits);
}

bool moreResultsThanGames(float won, float draws, float games) {
    return static_cast<long double>(won) + draws > games;
}

} // namespace velmora
