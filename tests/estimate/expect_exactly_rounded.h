#pragma once

// The check both decimal -> extended comparisons make: the library's conversion
// of a decimal text against the exact reference of exact_decimal.h.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "estimate/conversions.h"
#include "exact_decimal.h"
#include "extended_values.h"

namespace velmora::testing {

// StrToFloat's value, or nothing where it rejects the text.
inline std::optional<Extended> convertedOrNothing(const std::string& text) {
    try {
        return StrToFloat(text, '.');
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// Texts of thousands of digits, cut down for a failure message.
inline std::string shortened(const std::string& text) {
    return text.size() <= 120 ? text
                              : text.substr(0, 60) + "...(" + std::to_string(text.size()) +
                                    " chars)..." + text.substr(text.size() - 40);
}

// The text converts to the exactly rounded value, or is rejected exactly where
// that value is beyond the range.
inline void expectExactlyRounded(const DecimalText& number) {
    const std::string text = number.text();
    const std::optional<Extended> exact = exactlyRounded(number);
    const std::optional<Extended> ours = convertedOrNothing(text);
    ASSERT_EQ(ours.has_value(), exact.has_value()) << shortened(text);
    if (exact) {
        ASSERT_EQ(*ours, *exact) << shortened(text);
    }
}

} // namespace velmora::testing
