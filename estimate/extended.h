#pragma once

// An x87 extended-precision value (64-bit significand, 15-bit exponent, with
// denormals) held in plain integers, so that it means the same on every
// processor whatever its long double is.

#include <bit>
#include <cstdint>

namespace velmora {

// The value is (-1)^negative x significand x 2^exponent. Normal values have the
// top bit of the significand set; denormals have the least exponent and the top
// bit clear; zero has significand and exponent 0 and keeps its sign. So every
// value has exactly one representation, and == compares values bit for bit.
struct Extended {
    // The least and greatest exponents of the 64-bit significand: the smallest
    // denormal is 2^-16445, the largest value just below 2^16384.
    static constexpr std::int32_t minExponent = -16445;
    static constexpr std::int32_t maxExponent = 16384 - 64;

    bool negative = false;
    std::uint64_t significand = 0;
    std::int32_t exponent = 0;

    bool isZero() const { return significand == 0; }
    bool operator==(const Extended&) const = default;

    // A whole number, which 64 bits always hold exactly.
    static constexpr Extended fromInteger(bool negative, std::uint64_t magnitude) {
        if (magnitude == 0) {
            return {negative, 0, 0};
        }
        const int shift = std::countl_zero(magnitude);
        return {negative, magnitude << shift, -shift};
    }
};

} // namespace velmora
