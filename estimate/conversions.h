#pragma once

// The text <-> number conversions whose accepted forms the user sees. Text is
// bytes; anything outside the forms below is rejected with ConversionError.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "estimate/extended.h"

namespace velmora {

class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decimal text to extended precision, correctly rounded to nearest (ties to even). Accepts:
// spaces, an optional sign, digits, optionally decimalSeparator and digits,
// optionally "E"/"e" with an optional sign and digits, spaces. At least one
// digit or the separator must come before the exponent (a lone separator reads
// as 0); an exponent letter with no digits counts as exponent 0. A value beyond
// the extended range is rejected; a value too small for it becomes 0 or a
// denormal. The result is always finite.
Extended StrToFloat(std::string_view text, char decimalSeparator);

// Text to a 32-bit signed integer. Accepts leading spaces, then either an
// optional sign and decimal digits within -2147483648..2147483647, or one of the
// prefixes "$", "x", "X", "0x", "0X" and hexadecimal digits worth at most 32
// bits, whose bit pattern is the result ("$FFFFFFFF" is -1).
std::int32_t StrToInt(std::string_view text);

// Plain decimal: digits, with a leading "-" for negative values.
std::string IntToStr(std::int32_t value);

} // namespace velmora
