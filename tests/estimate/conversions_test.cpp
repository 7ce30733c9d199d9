#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "estimate/conversions.h"
#include "extended_values.h"

namespace velmora {
namespace {

using namespace std::string_literals;
using testing::exactly;

struct FloatCase {
    std::string text;
    char separator;
    std::optional<Extended> value; // empty: the text is rejected
};

void PrintTo(const FloatCase& c, std::ostream* os) {
    *os << '"' << c.text.substr(0, 80) << "\" sep '" << c.separator << "'";
}

class StrToFloatGrammar : public ::testing::TestWithParam<FloatCase> {};

TEST_P(StrToFloatGrammar, AcceptsExactlyItsFormsAndRoundsCorrectly) {
    const FloatCase& c = GetParam();
    if (!c.value) {
        EXPECT_THROW(StrToFloat(c.text, c.separator), ConversionError);
        return;
    }
    EXPECT_EQ(StrToFloat(c.text, c.separator), *c.value); // sign of zero included
}

// 1 + 2^-64: exactly half-way between 1 and the next extended value.
const std::string halfWayAboveOne =
    "1.0000000000000000000542101086242752217003726400434970855712890625";

INSTANTIATE_TEST_SUITE_P(
    Accepted, StrToFloatGrammar,
    ::testing::Values(FloatCase{"12", '.', exactly(12.0)}, FloatCase{"  12  ", '.', exactly(12.0)},
                      FloatCase{"+1.5", '.', exactly(1.5)}, FloatCase{"-1.5", '.', exactly(-1.5)},
                      FloatCase{"1.", '.', exactly(1.0)}, FloatCase{".5", '.', exactly(0.5)},
                      FloatCase{".", '.', exactly(0.0)}, FloatCase{"-.", '.', exactly(-0.0)},
                      FloatCase{"-0", '.', exactly(-0.0)}, FloatCase{"007", '.', exactly(7.0)},
                      FloatCase{"0.1", '.', Extended{false, 0xcccccccccccccccd, -67}},
                      FloatCase{"0.9", '.', Extended{false, 0xe666666666666666, -64}},
                      FloatCase{"1e3", '.', exactly(1000.0)},
                      FloatCase{"1E-2", '.', Extended{false, 0xa3d70a3d70a3d70a, -70}},
                      FloatCase{"2.5e+1", '.', exactly(25.0)}, FloatCase{"1e", '.', exactly(1.0)},
                      FloatCase{"1e+", '.', exactly(1.0)}, FloatCase{"1e- ", '.', exactly(1.0)},
                      FloatCase{".e7", '.', exactly(0.0)}, FloatCase{"1,5", ',', exactly(1.5)},
                      FloatCase{"1.18973149535723176502e+4932", '.',
                                Extended{false, 0xffffffffffffffff, Extended::maxExponent}},
                      FloatCase{"1e-4940", '.',
                                Extended{false, 0x663278e62, Extended::minExponent}}, // a denormal
                      FloatCase{"1e-5000", '.', exactly(0.0)},
                      FloatCase{"1e-999999999999999999999", '.', exactly(0.0)},
                      FloatCase{"0." + std::string(100000, '0') + "1e100005", '.', exactly(1e4)},
                      // ties to even at the half-way point, but a non-zero digit far beyond
                      // every digit a half-way point can have still tips the rounding upward
                      FloatCase{halfWayAboveOne, '.', exactly(1.0)},
                      FloatCase{halfWayAboveOne + std::string(20000, '0') + "1", '.',
                                Extended{false, 0x8000000000000001, -63}}));

INSTANTIATE_TEST_SUITE_P(
    Rejected, StrToFloatGrammar,
    ::testing::Values(
        FloatCase{"", '.', {}}, FloatCase{"   ", '.', {}}, FloatCase{"+", '.', {}},
        FloatCase{"-", '.', {}}, FloatCase{"e5", '.', {}}, FloatCase{"1 e5", '.', {}},
        FloatCase{"1 5", '.', {}}, FloatCase{"+ 1", '.', {}}, FloatCase{"--1", '.', {}},
        FloatCase{"1e++2", '.', {}}, FloatCase{"1.2.3", '.', {}}, FloatCase{"1,5", '.', {}},
        FloatCase{"1.5", ',', {}}, FloatCase{"1,000.5", '.', {}}, FloatCase{"\t1", '.', {}},
        FloatCase{"1\t", '.', {}}, FloatCase{"1\n", '.', {}}, FloatCase{"1\0"s, '.', {}},
        FloatCase{"\xa0"
                  "1",
                  '.',
                  {}},
        FloatCase{"\xd9\xa1", '.', {}}, FloatCase{"inf", '.', {}}, FloatCase{"INF", '.', {}},
        FloatCase{"NAN", '.', {}}, FloatCase{"nan", '.', {}}, FloatCase{"0x10", '.', {}},
        FloatCase{"$10", '.', {}}, FloatCase{"1e5000", '.', {}}, FloatCase{"-1.2e4932", '.', {}},
        FloatCase{"1e999999999999999999999", '.', {}}));

struct IntCase {
    std::string text;
    std::optional<std::int32_t> value; // empty: the text is rejected
};

void PrintTo(const IntCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class StrToIntGrammar : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntGrammar, AcceptsExactlyItsForms) {
    const IntCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
    } else {
        EXPECT_THROW(StrToInt(c.text), ConversionError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, StrToIntGrammar,
    ::testing::Values(
        IntCase{"0", 0}, IntCase{"1800", 1800}, IntCase{"+42", 42}, IntCase{"-42", -42},
        IntCase{"  42", 42}, IntCase{"007", 7}, IntCase{std::string(100000, '0') + "1", 1},
        IntCase{"2147483647", std::numeric_limits<std::int32_t>::max()},
        IntCase{"-2147483648", std::numeric_limits<std::int32_t>::min()}, IntCase{"$7D0", 2000},
        IntCase{"$7d0", 2000}, IntCase{"x10", 16}, IntCase{"X10", 16}, IntCase{"0x10", 16},
        IntCase{"0X1f", 31}, IntCase{" $10", 16}, IntCase{"$FFFFFFFF", -1},
        IntCase{"$80000000", std::numeric_limits<std::int32_t>::min()}, IntCase{"$0000000001", 1}));

INSTANTIATE_TEST_SUITE_P(
    Rejected, StrToIntGrammar,
    ::testing::Values(IntCase{"", {}}, IntCase{"  ", {}}, IntCase{"+", {}}, IntCase{"-", {}},
                      IntCase{"$", {}}, IntCase{"x", {}}, IntCase{"0x", {}}, IntCase{"1800 ", {}},
                      IntCase{"4 2", {}}, IntCase{"\t42", {}}, IntCase{"2147483648", {}},
                      IntCase{"-2147483649", {}}, IntCase{"99999999999999999999", {}},
                      IntCase{"$100000000", {}}, IntCase{"$1FFFFFFFF", {}}, IntCase{"-$10", {}},
                      IntCase{"+0x10", {}}, IntCase{"$ 10", {}}, IntCase{"0x-1", {}},
                      IntCase{"0x1G", {}}, IntCase{"1.0", {}}, IntCase{"1e3", {}},
                      IntCase{"42\0"s, {}}, IntCase{"\xd9\xa1", {}}));

TEST(IntToStr, PlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(1946), "1946");
    EXPECT_EQ(IntToStr(-274), "-274");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::max()), "2147483647");
}

} // namespace
} // namespace velmora
