#pragma once

// Reads and sets what of the floating-point unit a caller of the logic can
// observe or change, so that tests and fuzz targets can run the logic under
// unusual modes and check that a run leaves the state exactly as it found it.
// Where the processor has modes the C library cannot set (x87 precision,
// flush-to-zero), they are set through its own registers.

#include <cfenv>
#include <cstdint>

namespace velmora::testing {

#if defined(__x86_64__) || defined(__i386__)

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

constexpr bool canNarrowPrecision = true;
constexpr bool canFlushDenormals = true;
constexpr bool canTrap = true;

// Narrows the x87 significand to 24 bits, a mode no C library call sets.
inline void narrowPrecision() {
    std::uint16_t control = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(control));
    control = static_cast<std::uint16_t>(control & ~0x300); // precision control 00: 24 bits
    __asm__ __volatile__("fldcw %0" : : "m"(control));
}

// SSE flush-to-zero (results) and denormals-are-zero (operands).
inline void flushDenormals() {
    std::uint32_t mxcsr = 0;
    __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr));
    mxcsr |= 0x8040;
    __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr));
}

// Invalid operation, division by zero and overflow trap, in both units. Set
// through the registers: not every C library has feenableexcept.
inline void unmaskFaults() {
    std::uint16_t control = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(control));
    control = static_cast<std::uint16_t>(control & ~0x0d); // IM, ZM, OM
    __asm__ __volatile__("fldcw %0" : : "m"(control));
    std::uint32_t mxcsr = 0;
    __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr));
    mxcsr &= ~0x680U; // IM, ZM, OM
    __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr));
}

#elif defined(__aarch64__)

// The floating-point control and status registers.
struct FloatingPointState {
    std::uint64_t fpcr;
    std::uint64_t fpsr;
    bool operator==(const FloatingPointState&) const = default;
};

inline FloatingPointState currentFloatingPointState() {
    FloatingPointState state{};
    __asm__ __volatile__("mrs %0, fpcr" : "=r"(state.fpcr));
    __asm__ __volatile__("mrs %0, fpsr" : "=r"(state.fpsr));
    return state;
}

constexpr bool canNarrowPrecision = false;
constexpr bool canFlushDenormals = true;
constexpr bool canTrap = false;

inline void narrowPrecision() {}

// FZ: denormal operands and results are flushed to zero.
inline void flushDenormals() {
    std::uint64_t fpcr = 0;
    __asm__ __volatile__("mrs %0, fpcr" : "=r"(fpcr));
    fpcr |= std::uint64_t{1} << 24;
    __asm__ __volatile__("msr fpcr, %0" : : "r"(fpcr));
}

inline void unmaskFaults() {}

#else

// Elsewhere, what the C library tells: the rounding direction and the flags.
struct FloatingPointState {
    int rounding;
    int flags;
    bool operator==(const FloatingPointState&) const = default;
};

inline FloatingPointState currentFloatingPointState() {
    return {std::fegetround(), std::fetestexcept(FE_ALL_EXCEPT)};
}

constexpr bool canNarrowPrecision = false;
constexpr bool canFlushDenormals = false;
constexpr bool canTrap = false;

inline void narrowPrecision() {}
inline void flushDenormals() {}
inline void unmaskFaults() {}

#endif

// The rounding directions this processor's C library offers.
inline constexpr int directedRoundings[] = {
#ifdef FE_UPWARD
    FE_UPWARD,
#endif
#ifdef FE_DOWNWARD
    FE_DOWNWARD,
#endif
#ifdef FE_TOWARDZERO
    FE_TOWARDZERO,
#endif
};

// Whether the floating-point unit takes every one of those directions. Some C
// libraries accept a direction their processor cannot round in (WebAssembly
// rounds to nearest only) and keep reporting round-to-nearest.
inline bool canRoundInDirections() {
    const int saved = std::fegetround();
    bool taken = true;
    for (int rounding : directedRoundings) {
        taken = taken && std::fesetround(rounding) == 0 && std::fegetround() == rounding;
    }
    std::fesetround(saved);
    return taken;
}

// Sticky flags a caller may have left raised.
inline constexpr int stickyFlags =
#ifdef FE_INEXACT
    FE_INEXACT |
#endif
#ifdef FE_UNDERFLOW
    FE_UNDERFLOW |
#endif
    0;

} // namespace velmora::testing
