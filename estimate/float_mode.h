#pragma once

#include <cfenv>
#include <cfloat>

namespace velmora {

// The counts are computed in x87 extended precision. Where long double is
// anything else, every result would silently differ, so refuse to build.
static_assert(LDBL_MANT_DIG == 64,
              "long double must be x87 extended precision (64-bit significand)");

// Gives the code in its scope a known floating-point mode: round to nearest,
// 64-bit significand, every exception masked, no sticky flags. On leaving it puts
// back the caller's whole floating-point environment, sticky flags included.
// Faults are checked explicitly by the code, never trapped.
class FloatingPointModeScope {
public:
    FloatingPointModeScope();
    ~FloatingPointModeScope();
    FloatingPointModeScope(const FloatingPointModeScope&) = delete;
    FloatingPointModeScope& operator=(const FloatingPointModeScope&) = delete;

private:
    std::fenv_t saved_;
};

} // namespace velmora
