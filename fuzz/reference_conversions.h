#pragma once

// Second opinions on the text -> number conversions, built from other parts: a
// regular expression for the accepted forms and the C library's own parsers for
// the values. Each gives the value the text should convert to, or nothing when
// it should be rejected.

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::fuzzing {

std::optional<long double> referenceStrToFloat(const std::string& text, char decimalSeparator);

std::optional<std::int32_t> referenceStrToInt(const std::string& text);

} // namespace velmora::fuzzing
