#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "estimate/conversions.h"

namespace velmora {
namespace {

using namespace std::string_literals;

struct FloatCase {
    std::string text;
    char separator;
    std::optional<long double> value; // empty: the text is rejected
};

void PrintTo(const FloatCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" sep '" << c.separator << "'";
}

class StrToFloatGrammar : public ::testing::TestWithParam<FloatCase> {};

TEST_P(StrToFloatGrammar, AcceptsExactlyItsFormsAndRoundsCorrectly) {
    const FloatCase& c = GetParam();
    if (!c.value) {
        EXPECT_THROW(StrToFloat(c.text, c.separator), ConversionError);
        return;
    }
    const long double got = StrToFloat(c.text, c.separator);
    EXPECT_EQ(got, *c.value);
    EXPECT_EQ(std::signbit(got), std::signbit(*c.value));
}

// 1 + 2^-64: exactly half-way between 1 and the next extended value.
const std::string halfWayAboveOne =
    "1.0000000000000000000542101086242752217003726400434970855712890625";

INSTANTIATE_TEST_SUITE_P(
    Accepted, StrToFloatGrammar,
    ::testing::Values(
        FloatCase{"12", '.', 12.0L}, FloatCase{"  12  ", '.', 12.0L}, FloatCase{"+1.5", '.', 1.5L},
        FloatCase{"-1.5", '.', -1.5L}, FloatCase{"1.", '.', 1.0L}, FloatCase{".5", '.', 0.5L},
        FloatCase{".", '.', 0.0L}, FloatCase{"-.", '.', -0.0L}, FloatCase{"-0", '.', -0.0L},
        FloatCase{"007", '.', 7.0L}, FloatCase{"0.1", '.', 0.1L}, FloatCase{"0.9", '.', 0.9L},
        FloatCase{"1e3", '.', 1000.0L}, FloatCase{"1E-2", '.', 0.01L},
        FloatCase{"2.5e+1", '.', 25.0L}, FloatCase{"1e", '.', 1.0L}, FloatCase{"1e+", '.', 1.0L},
        FloatCase{"1e- ", '.', 1.0L}, FloatCase{".e7", '.', 0.0L}, FloatCase{"1,5", ',', 1.5L},
        FloatCase{"1.18973149535723176502e+4932", '.', LDBL_MAX},
        FloatCase{"1e-4940", '.', 1e-4940L}, // a denormal
        FloatCase{"1e-5000", '.', 0.0L}, FloatCase{"1e-999999999999999999999", '.', 0.0L},
        FloatCase{"0." + std::string(100000, '0') + "1e100005", '.', 1e4L},
        // ties to even at the half-way point, but a non-zero digit far beyond
        // every digit a half-way point can have still tips the rounding upward
        FloatCase{halfWayAboveOne, '.', 1.0L},
        FloatCase{halfWayAboveOne + std::string(20000, '0') + "1", '.',
                  std::nextafter(1.0L, 2.0L)}));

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
