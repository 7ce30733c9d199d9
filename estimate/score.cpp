#include "estimate/score.h"

#include "estimate/exact_rounding.h"

namespace velmora {

float storeAsSingle(const Extended& value) {
    const std::optional<float> single = roundToSingle(value);
    if (!single) {
        throw ArithmeticFault("count too large for single precision");
    }
    return *single;
}

std::int32_t scorePercent(float won, float draws, float games) {
    const std::optional<Extended> quotient = scoreQuotient(won, draws, games);
    if (!quotient) {
        throw ArithmeticFault("division by zero");
    }
    return truncateToLow32Bits(*quotient);
}

bool moreResultsThanGames(float won, float draws, float games) {
    return sumExceeds(won, draws, games);
}

std::int32_t truncateToLow32Bits(const Extended& value) {
    // A normal significand has its top bit set, so an exponent of 0 or more
    // means a magnitude of 2^63 or more; below -63 the magnitude is under 1.
    if (value.exponent >= 0 || value.exponent <= -64) {
        return 0;
    }
    std::uint64_t truncated = value.significand >> -value.exponent;
    if (value.negative) {
        truncated = ~truncated + 1; // two's complement, in unsigned arithmetic
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(truncated));
}

} // namespace velmora
