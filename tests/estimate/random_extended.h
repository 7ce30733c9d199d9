#pragma once

// Random values for the tests that compare the arithmetic with a reference over
// many cases: a fixed seed, so that a failing case comes back on every run.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "estimate/extended.h"

namespace velmora::testing {

class RandomExtendedTest : public ::testing::Test {
protected:
    std::mt19937_64 random{20261215};

    std::uint64_t anySignificand() { return random() | (std::uint64_t{1} << 63); }
    bool anySign() { return (random() & 1) != 0; }
    long anyIn(long low, long high) {
        return std::uniform_int_distribution<long>(low, high)(random);
    }
    // Exponents spread over the whole range, with more near both ends and near 1.
    long anyExponent() {
        switch (random() % 4) {
        case 0:
            return anyIn(Extended::minExponent, Extended::minExponent + 200);
        case 1:
            return anyIn(Extended::maxExponent - 200, Extended::maxExponent);
        case 2:
            return anyIn(-200, 200);
        default:
            return anyIn(Extended::minExponent, Extended::maxExponent);
        }
    }
};

} // namespace velmora::testing
