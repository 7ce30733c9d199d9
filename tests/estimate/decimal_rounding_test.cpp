// Decimal -> extended against exact integer arithmetic (exact_decimal.h), on
// every processor: exact midpoints between extended values and their
// neighbours far down the digits, both ends of the range, texts of more than
// 10,000 digits, and the edges of the shortcuts for short decimals.

#include <gtest/gtest.h>

#include <gmp.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "estimate/conversions.h"
#include "exact_decimal.h"
#include "expect_exactly_rounded.h"
#include "extended_values.h"
#include "random_extended.h"

namespace velmora {
namespace {

using testing::BigInteger;
using testing::DecimalText;
using testing::exactlyRounded;
using testing::expectExactlyRounded;

DecimalText decimal(bool negative, const std::string& digits, long exponent10) {
    return {negative, BigInteger(digits), exponent10};
}

// The reference itself, on values known by hand, among them one that some C
// libraries' strtold get wrong: 3 x 2^-16446 lies half-way between the
// denormals 1 and 2 x 2^-16445 and ties to the even 2, not up to the smallest
// normal 2^-16382.
TEST(ExactDecimalReference, KnownValues) {
    const BigInteger three(std::uint64_t{3});
    EXPECT_EQ(exactlyRounded(testing::exactDecimal(false, three, -16446)),
              (Extended{false, 2, Extended::minExponent}));
    EXPECT_EQ(exactlyRounded(decimal(false, "1", 0)), Extended::fromInteger(false, 1));
    EXPECT_EQ(exactlyRounded(decimal(true, "0", 5)), (Extended{true, 0, 0}));
    EXPECT_EQ(exactlyRounded(decimal(false, "1", -1)),
              (Extended{false, 0xcccccccccccccccd, -67})); // 0.1 rounds up
    EXPECT_EQ(exactlyRounded(decimal(false, "1", 4933)), std::nullopt);
}

class DecimalRounding : public testing::RandomExtendedTest {
protected:
    std::string anyDigits(std::size_t count) {
        std::string digits(count, '0');
        for (char& digit : digits) {
            digit = static_cast<char>('0' + random() % 10);
        }
        digits[0] = static_cast<char>('1' + random() % 9);
        return digits;
    }
};

TEST_F(DecimalRounding, MidpointsAndTheirNeighboursFarDownTheDigits) {
    struct Value {
        std::uint64_t significand;
        long exponent;
    };
    // The ends of the range first: half the smallest denormal, the largest
    // denormal, the smallest normal, the largest value (whose upper midpoint
    // overflows), then values anywhere.
    std::vector<Value> values = {{0, Extended::minExponent},
                                 {1, Extended::minExponent},
                                 {(std::uint64_t{1} << 63) - 1, Extended::minExponent},
                                 {std::uint64_t{1} << 63, Extended::minExponent},
                                 {~std::uint64_t{0}, Extended::maxExponent},
                                 {~std::uint64_t{0} - 1, Extended::maxExponent},
                                 {std::uint64_t{1} << 63, -63},
                                 {(std::uint64_t{1} << 63) + 1, -63}};
    for (int i = 0; i < 150; ++i) {
        const long exponent = anyExponent();
        values.push_back(
            {exponent == Extended::minExponent ? random() >> 1 : anySignificand(), exponent});
    }
    const std::size_t positions[] = {20, 21, 25, 40, 100, 1000, 5000, 11999, 12000, 12001, 12500};
    for (const Value& value : values) {
        const DecimalText midpoint =
            testing::midpointAbove(anySign(), value.significand, value.exponent);
        expectExactlyRounded(midpoint);
        for (std::size_t position : positions) {
            expectExactlyRounded(testing::nudged(midpoint, position, true));
            expectExactlyRounded(testing::nudged(midpoint, position, false));
        }
        const auto randomPosition = static_cast<std::size_t>(anyIn(20, 12000));
        expectExactlyRounded(testing::nudged(midpoint, randomPosition, anySign()));
    }
}

TEST_F(DecimalRounding, TextsOfMoreThanTenThousandDigits) {
    for (int i = 0; i < 60; ++i) {
        const std::string digits = anyDigits(static_cast<std::size_t>(anyIn(10'000, 13'000)));
        // Decimal exponents near both ends of the range and in the middle.
        const long places[] = {anyIn(-4960, -4940), anyIn(4925, 4935), anyIn(-40, 40)};
        const long exponent10 = places[random() % 3] - static_cast<long>(digits.size());
        expectExactlyRounded(decimal(anySign(), digits, exponent10));
    }
}

// Short texts take shortcuts: whole numbers that 64 bits hold need no rounding,
// and up to 19 digits times a power of ten that 64 bits hold exactly (up to
// 10^27) take one rounding. Around each edge (18 to 21 digits, 2^64 itself,
// powers of ten from 10^25 to 10^30 either way), a shortcut taken one step too
// far would give a wrong value.
TEST_F(DecimalRounding, EdgesOfTheShortcutsForShortDecimals) {
    std::vector<std::string> digitStrings = {
        "1",
        "5",
        "9",
        "25",
        "1000000000000000000",
        "9999999999999999999",
        "18446744073709551615", // 2^64 - 1
        "18446744073709551616", // 2^64
        "18446744073709551617", // 2^64 + 1
        "9223372036854775808",  // 2^63
        "9223372036854775809",  // 2^63 + 1, a tie between extended neighbours
        "99999999999999999999",
        "10000000000000000001",
        "7450580596923828125",  // 5^27
        "37252902984619140625", // 5^28
    };
    for (const std::size_t count : {18, 19, 20, 21}) {
        for (int i = 0; i < 20; ++i) {
            digitStrings.push_back(anyDigits(count));
        }
    }
    for (const std::string& digits : digitStrings) {
        const auto length = static_cast<long>(digits.size());
        for (long scale = 25; scale <= 30; ++scale) {
            for (const bool negative : {false, true}) {
                expectExactlyRounded(decimal(negative, digits, scale));
                expectExactlyRounded(decimal(negative, digits, -scale));
            }
        }
        // The same digits as a whole number of 18 to 21 digits, trailing zeros
        // included.
        for (long wholeDigits = 18; wholeDigits <= 21; ++wholeDigits) {
            if (wholeDigits >= length) {
                expectExactlyRounded(decimal(false, digits, wholeDigits - length));
            }
        }
    }
}

} // namespace
} // namespace velmora
