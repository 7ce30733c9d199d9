#pragma once

// The x87 hardware as a second opinion: a long double on x86 with GCC or clang
// is the 80-bit extended format that Extended holds portably.

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "estimate/extended.h"

#if defined(__x86_64__) || defined(__i386__)
#define VELMORA_HAS_X87 1

static_assert(LDBL_MANT_DIG == 64, "long double is the x87 extended format here");

namespace velmora::testing {

// The 80 bits of a finite long double (the rest of its storage is padding) as
// the Extended of the same value.
inline Extended fromX87(long double value) {
    unsigned char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, sizeof significand); // x86 is little-endian
    const int signAndExponent = bytes[8] | (bytes[9] << 8);
    const bool negative = (signAndExponent & 0x8000) != 0;
    const int biasedExponent = signAndExponent & 0x7fff;
    if (significand == 0) {
        return {negative, 0, 0};
    }
    // Denormals have biased exponent 0 and the same scale as biased exponent 1.
    const int exponent = (biasedExponent == 0 ? 1 : biasedExponent) - 16383 - 63;
    return {negative, significand, exponent};
}

// The long double of an Extended: the inverse of fromX87.
inline long double toX87(const Extended& value) {
    int biasedExponent = 0;
    if (value.significand >> 63 != 0) {
        biasedExponent = value.exponent + 63 + 16383; // normal
    }
    const int signAndExponent = (value.negative ? 0x8000 : 0) | biasedExponent;
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value.significand, sizeof value.significand);
    bytes[8] = static_cast<unsigned char>(signAndExponent & 0xff);
    bytes[9] = static_cast<unsigned char>(signAndExponent >> 8);
    long double result = 0;
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

// The bits of the hardware's conversion to single in its default mode; nothing
// where the value rounds beyond the largest single, from 2^128 - 2^103 on
// (converting such a value would be undefined).
inline std::optional<std::uint32_t> x87ToSingle(long double value) {
    constexpr long double overflowTie = 0x1p128L - 0x1p103L;
    if (std::fabs(value) >= overflowTie) {
        return std::nullopt;
    }
    if (std::fabs(value) > FLT_MAX) {
        return std::bit_cast<std::uint32_t>(std::signbit(value) ? -FLT_MAX : FLT_MAX);
    }
    const volatile float single = static_cast<float>(value);
    return std::bit_cast<std::uint32_t>(static_cast<float>(single));
}

} // namespace velmora::testing

#endif
