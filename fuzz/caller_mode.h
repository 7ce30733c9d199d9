#pragma once

#include <cstdint>

namespace velmora::fuzzing {

// Puts the floating-point unit into a mode a caller of the logic might leave it
// in, chosen by the bits of one input byte:
//   bits 0-1  rounding: to nearest, downward, upward, toward zero
//   bit 2     x87 significand narrowed to 24 bits
//   bit 3     sticky flags "inexact" and "underflow" already raised
//   bit 6     invalid operation, division by zero and overflow unmasked (trapping)
//   bit 7     denormals flushed to zero (SSE flush-to-zero and denormals-are-zero)
// Bits 4 and 5 are unused, so the digit '0' (0x30) stands for the default mode.
void enterCallerMode(std::uint8_t mode);

// Back to the default environment, where the checks themselves run.
void leaveCallerMode();

} // namespace velmora::fuzzing
