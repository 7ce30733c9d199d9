#pragma once

// Reads what of the x87 and SSE state a caller of the logic can observe, so that
// tests and fuzz targets can check a run leaves it exactly as it found it.

#include <cstdint>

namespace velmora::testing {

// The x87 control word, the x87 exception flags and the whole SSE
// control/status register.
struct FloatingPointState {
    std::uint16_t x87Control;
    std::uint16_t x87Flags;
    std::uint32_t mxcsr;
    bool operator==(const FloatingPointState&) const = default;
};

inline FloatingPointState currentFloatingPointState() {
    FloatingPointState state{};
    std::uint16_t status = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(state.x87Control));
    __asm__ __volatile__("fnstsw %0" : "=am"(status));
    __asm__ __volatile__("stmxcsr %0" : "=m"(state.mxcsr));
    state.x87Flags = status & 0x3f;
    return state;
}

// Narrows the x87 significand to 24 bits, a mode no C library call sets.
inline void setX87PrecisionTo24Bits() {
    std::uint16_t control = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(control));
    control = static_cast<std::uint16_t>(control & ~0x300); // precision control 00: 24 bits
    __asm__ __volatile__("fldcw %0" : : "m"(control));
}

} // namespace velmora::testing
