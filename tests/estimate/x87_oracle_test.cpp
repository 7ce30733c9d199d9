// The x87 floating-point unit as an oracle: on x86 the library-rounded results
// must be the very bits the hardware gives in its default mode (round to
// nearest, 64-bit significand): the hardware conversion for extended -> single,
// x87 arithmetic and fisttp for the score. The cases are the hard ones: double
// rounding from decimal through extended into single, the ends of both ranges,
// sums decided by the 64th bit and quotients on whole per cents and around
// 2^63. Decimal -> extended has an exact reference of its own
// (decimal_rounding_test.cpp): a C library's strtold is not one everywhere.

#include <gtest/gtest.h>

#include <gmp.h>

#include <bit>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "estimate/conversions.h"
#include "estimate/score.h"
#include "exact_decimal.h"
#include "expect_exactly_rounded.h"
#include "extended_values.h"
#include "random_extended.h"
#include "x87_extended.h"

namespace velmora {
namespace {

using testing::BigInteger;
using testing::DecimalText;
using testing::exactDecimal;
using testing::expectExactlyRounded;
using testing::fromX87;
using testing::toX87;
using testing::x87ToSingle;

void expectSameSingleAsX87(const Extended& value) {
    const std::optional<std::uint32_t> x87 = x87ToSingle(toX87(value));
    if (!x87) {
        ASSERT_THROW(storeAsSingle(value), ArithmeticFault) << ::testing::PrintToString(value);
        return;
    }
    ASSERT_EQ(std::bit_cast<std::uint32_t>(storeAsSingle(value)), *x87)
        << ::testing::PrintToString(value);
}

class X87Oracle : public testing::RandomExtendedTest {
protected:
    void SetUp() override { std::fesetenv(FE_DFL_ENV); }
};

// Decimal texts that extended rounds exactly onto the half-way point between
// two singles: the second rounding must then tie to even, where a single direct
// rounding would not.
TEST_F(X87Oracle, DoubleRoundingThroughExtendedIntoSingle) {
    for (int i = 0; i < 400; ++i) {
        // A single midpoint: 25 significant bits anywhere in the normal range,
        // or fewer between the denormals.
        const bool denormal = random() % 4 == 0;
        const long exponent2 = denormal ? -150 : anyIn(-150, 127 - 24);
        const std::uint64_t odd = (random() & 0xffffff) | (denormal ? 0 : 0x1000000) | 1;
        const bool negative = anySign();
        const BigInteger midpoint(odd << 39); // 64 bits: 25 used, 39 zero
        const long scaled = exponent2 - 39;
        BigInteger below(midpoint), above(midpoint);
        mpz_mul_2exp(below.get(), below.get(), 2);
        mpz_sub_ui(below.get(), below.get(), 1); // a quarter extended unit below
        mpz_mul_2exp(above.get(), above.get(), 2);
        mpz_add_ui(above.get(), above.get(), 1);
        for (const DecimalText& text :
             {exactDecimal(negative, midpoint, scaled), exactDecimal(negative, below, scaled - 2),
              exactDecimal(negative, above, scaled - 2)}) {
            expectExactlyRounded(text);
            const std::optional<Extended> extended = testing::convertedOrNothing(text.text());
            ASSERT_TRUE(extended.has_value()) << text.text();
            expectSameSingleAsX87(*extended);
        }
    }
}

TEST_F(X87Oracle, ExtendedToSingleAcrossTheWholeRange) {
    std::vector<Extended> values = {
        {false, 0xffffff8000000000, 64},       // 2^128 - 2^103: the overflow tie
        {true, 0xffffff7fffffffff, 64},        // just below it
        {false, std::uint64_t{1} << 63, -213}, // half the smallest single denormal
        {false, (std::uint64_t{1} << 63) + 1, -213},
        {false, 1, Extended::minExponent},
        {true, ~std::uint64_t{0}, Extended::maxExponent}};
    for (int i = 0; i < 20'000; ++i) {
        const long exponent = i % 2 == 0 ? anyIn(-149 - 64 - 3, 128 - 63 + 3) : anyExponent();
        std::uint64_t significand = anySignificand();
        // Often exactly on or next to a single midpoint: bit 39 set, the rest clear.
        if (i % 3 == 0) {
            significand = (significand & ~((std::uint64_t{1} << 40) - 1)) |
                          (std::uint64_t{1} << 39) | (random() % 3 == 0 ? 1 : 0);
        }
        if (exponent == Extended::minExponent) {
            significand >>= 1;
        }
        values.push_back({anySign(), significand, static_cast<std::int32_t>(exponent)});
    }
    for (const Extended& value : values) {
        expectSameSingleAsX87(value);
    }
}

// The x87 truncation, as fisttp stores it: toward zero, and the "integer
// indefinite" 0x8000000000000000 for magnitudes of 2^63 or more.
std::int64_t x87Truncate(long double value) {
    std::int64_t result = 0;
    __asm__("fisttpll %0" : "=m"(result) : "t"(value) : "st");
    return result;
}

struct Counts {
    float won;
    float draws;
    float games;
};

void expectSameScoreAsX87(const Counts& c) {
    const long double numerator = (2.0L * c.won + c.draws) * 100.0L;
    const long double denominator = 2.0L * c.games;
    const std::string counts = ::testing::PrintToString(c.won) + " " +
                               ::testing::PrintToString(c.draws) + " " +
                               ::testing::PrintToString(c.games);
    ASSERT_EQ(moreResultsThanGames(c.won, c.draws, c.games),
              static_cast<long double>(c.won) + c.draws > c.games)
        << counts;
    if (denominator == 0.0L) {
        ASSERT_THROW(scorePercent(c.won, c.draws, c.games), ArithmeticFault) << counts;
        return;
    }
    const std::uint64_t truncated =
        static_cast<std::uint64_t>(x87Truncate(numerator / denominator));
    ASSERT_EQ(scorePercent(c.won, c.draws, c.games),
              static_cast<std::int32_t>(static_cast<std::uint32_t>(truncated)))
        << counts;
}

class X87ScoreOracle : public X87Oracle {
protected:
    float anyFloat() {
        float value = 0;
        do {
            value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        } while (!std::isfinite(value));
        return value;
    }
    float nudge(float value, int ulps) {
        for (; ulps > 0; --ulps) {
            value = std::nextafter(value, INFINITY);
        }
        for (; ulps < 0; ++ulps) {
            value = std::nextafter(value, -INFINITY);
        }
        return value;
    }
};

TEST_F(X87ScoreOracle, AnyCounts) {
    for (int i = 0; i < 50'000; ++i) {
        expectSameScoreAsX87({anyFloat(), anyFloat(), anyFloat()});
        expectSameScoreAsX87({anyFloat(), 0.0f, anyFloat()});
    }
}

// Won and draws that sum to just above, on or just below games only at the
// 64th bit.
TEST_F(X87ScoreOracle, SumsDecidedByTheSixtyFourthBit) {
    for (int i = 0; i < 5'000; ++i) {
        const int scale = static_cast<int>(anyIn(-60, 100));
        const float won = std::ldexp(1.0f + static_cast<float>(random() % 1000) / 1024.0f, scale);
        const float tiny = std::ldexp(1.0f, scale - static_cast<int>(anyIn(60, 66)));
        expectSameScoreAsX87({won, tiny, won});
        expectSameScoreAsX87({won, tiny, nudge(won, 1)});
        expectSameScoreAsX87({won, -tiny, won});
        expectSameScoreAsX87({won, 3 * tiny, won});
    }
}

// Quotients within a few units of a whole per cent, and around +-2^63.
TEST_F(X87ScoreOracle, QuotientsOnWholePerCentsAndAroundTwoToTheSixtyThree) {
    for (int i = 0; i < 20'000; ++i) {
        const float games = static_cast<float>(anyIn(1, 5000)) / (random() % 2 == 0 ? 1.0f : 8.0f);
        const auto perCent = static_cast<float>(anyIn(0, 100));
        const float won = perCent * games / 100.0f;
        const float draws = random() % 4 == 0 ? nudge(0.0f, static_cast<int>(anyIn(1, 3))) : 0.0f;
        expectSameScoreAsX87({nudge(won, static_cast<int>(anyIn(-3, 3))), draws, games});

        const float smallGames = std::ldexp(1.0f, static_cast<int>(anyIn(-149, -100)));
        const float huge = std::ldexp(smallGames, 63) / 100.0f;
        const bool negative = anySign();
        expectSameScoreAsX87(
            {nudge(negative ? -huge : huge, static_cast<int>(anyIn(-2, 2))), 0.0f, smallGames});
    }
}

} // namespace
} // namespace velmora
