#pragma once

// Extended values for tests, written without long double, whose meaning
// differs between processors.

#include <bit>
#include <cstdint>
#include <ostream>

#include "estimate/extended.h"

namespace velmora {

inline void PrintTo(const Extended& value, std::ostream* os) {
    *os << (value.negative ? "-" : "+") << "0x" << std::hex << value.significand << std::dec
        << " x 2^" << value.exponent;
}

namespace testing {

// A double as the extended value it exactly is (every double is one).
inline Extended exactly(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto biasedExponent = static_cast<std::int32_t>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biasedExponent == 0) {
        Extended denormal = Extended::fromInteger(negative, fraction);
        if (fraction != 0) {
            denormal.exponent -= 1074;
        }
        return denormal;
    }
    Extended normal = Extended::fromInteger(negative, fraction | (std::uint64_t{1} << 52));
    normal.exponent += biasedExponent - 1075;
    return normal;
}

} // namespace testing
} // namespace velmora
