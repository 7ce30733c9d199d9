#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>

#include "estimate/score.h"
#include "extended_values.h"

namespace velmora {
namespace {

using testing::exactly;

// The bits of a float, so that -0 and denormals compare exactly.
std::uint32_t bitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

Extended powerOfTwo(std::int32_t exponent, bool negative = false) {
    return {negative, std::uint64_t{1} << 63, exponent - 63};
}

struct SingleCase {
    const char* name;
    Extended value;
    std::optional<std::uint32_t> bits; // empty: an overflow fault
};

void PrintTo(const SingleCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreAsSingle : public ::testing::TestWithParam<SingleCase> {};

TEST_P(StoreAsSingle, RoundsToNearestEvenWithDenormalsAndFaultsBeyondTheRange) {
    const SingleCase& c = GetParam();
    if (c.bits) {
        EXPECT_EQ(bitsOf(storeAsSingle(c.value)), *c.bits);
    } else {
        EXPECT_THROW(storeAsSingle(c.value), ArithmeticFault);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, StoreAsSingle,
    ::testing::Values(
        SingleCase{"NegativeZero", exactly(-0.0), 0x80000000},
        SingleCase{"OnePlusHalfUlpTiesToEven", exactly(1.0 + 0x1p-24), 0x3f800000},
        SingleCase{"OnePlusThreeHalfUlpsTiesToEven", exactly(1.0 + 3 * 0x1p-24), 0x3f800002},
        SingleCase{"JustAboveTheTie", {false, 0x8000008000000001, -63}, 0x3f800001},
        SingleCase{"LargestSingle", exactly(0x1.fffffep127), 0x7f7fffff},
        SingleCase{"JustBelowTheOverflowTie", {false, 0xffffff7fffffffff, 64}, 0x7f7fffff},
        SingleCase{"OverflowTie", {false, 0xffffff8000000000, 64}, {}},
        SingleCase{"NegativeOverflow", powerOfTwo(200, true), {}},
        SingleCase{"LargestExtended", {false, ~std::uint64_t{0}, Extended::maxExponent}, {}},
        SingleCase{"SmallestDenormal", exactly(0x1p-149), 0x00000001},
        SingleCase{"HalfTheSmallestDenormalTiesToZero", exactly(0x1p-150), 0x00000000},
        SingleCase{"AboveHalfTheSmallestDenormal", exactly(0x1.000002p-150), 0x00000001},
        SingleCase{"DenormalTieToEven", exactly(0x3p-150), 0x00000002},
        SingleCase{"DenormalJustAboveATie", exactly(0x1.40000002p-148), 0x00000003},
        SingleCase{"LargestDenormalRoundsUpToNormal", exactly(0x1.fffffffp-127), 0x00800000},
        SingleCase{"NegativeDenormal", exactly(-0x1p-149), 0x80000001},
        SingleCase{"SmallestExtendedDenormalIsZero", {true, 1, Extended::minExponent}, 0x80000000}),
    [](const auto& info) { return std::string(info.param.name); });

struct TruncationCase {
    const char* name;
    Extended value;
    std::int32_t low32Bits;
};

void PrintTo(const TruncationCase& c, std::ostream* os) {
    *os << c.name;
}

class TruncateToLow32Bits : public ::testing::TestWithParam<TruncationCase> {};

TEST_P(TruncateToLow32Bits, TruncatesTowardZeroAndKeepsTheLowBits) {
    EXPECT_EQ(truncateToLow32Bits(GetParam().value), GetParam().low32Bits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TruncateToLow32Bits,
    ::testing::Values(TruncationCase{"Zero", exactly(0.0), 0},
                      TruncationCase{"BelowOne", exactly(0.999), 0},
                      TruncationCase{"Fraction", exactly(66.6), 66},
                      TruncationCase{"NegativeFraction", exactly(-10.5), -10},
                      TruncationCase{"Wraps", exactly(3e10), -64771072},
                      TruncationCase{"NegativeWraps", exactly(-3e10), 64771072},
                      TruncationCase{"JustBelowTwoToThe63", {false, ~std::uint64_t{0}, -1}, -1},
                      TruncationCase{"TwoToThe63IsIndefinite", powerOfTwo(63), 0},
                      TruncationCase{"MinusTwoToThe63IsIndefinite", powerOfTwo(63, true), 0},
                      TruncationCase{"TinyDenormal", {false, 1, Extended::minExponent}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScorePercent, ZeroGamesIsAFault) {
    EXPECT_THROW(scorePercent(1.0f, 0.0f, 0.0f), ArithmeticFault);
    EXPECT_THROW(scorePercent(0.0f, 0.0f, -0.0f), ArithmeticFault);
    EXPECT_EQ(scorePercent(12.0f, 4.0f, 20.0f), 70);
}

} // namespace
} // namespace velmora
