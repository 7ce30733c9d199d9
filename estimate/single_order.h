#pragma once

// Compares finite singles on their bits rather than in the floating-point
// unit, where a denormal operand raises the processor's sticky "denormal"
// flag: a change to the caller's floating-point state that a run must not make.

#include <bit>
#include <cstdint>

namespace velmora {

// A number that orders finite singles as their values do, -0 and +0 alike.
constexpr std::int64_t orderOf(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::int64_t magnitude = bits & 0x7fffffff;
    return (bits >> 31) != 0 ? -magnitude : magnitude;
}

constexpr bool isLess(float a, float b) {
    return orderOf(a) < orderOf(b);
}

static_assert(isLess(-1.0f, -0.0f) && !isLess(-0.0f, 0.0f) && isLess(0x1p-149f, 5.0f) &&
              isLess(4.99999952f, 5.0f) && !isLess(5.0f, 5.0f) && isLess(-5.0f, 0x1p-149f));

} // namespace velmora
