#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <functional>
#include <string>
#include <vector>

#include "estimate/evaluation.h"
#include "floating_point_state.h"
#include "recording_window.h"

namespace velmora {
namespace {

using testing::currentFloatingPointState;
using testing::FloatingPointState;
using testing::RecordingWindow;
using Fields = std::array<std::string, 4>;

// Presses whose lines depend on each rounding being the right one: single
// counts, the decimal -> extended -> single double rounding, sums decided by
// the 64th bit, 32-bit wrap, faults, and denormal counts that a flush-to-zero
// mode would turn into zero.
const std::vector<Fields> sensitivePresses = {
    {"20", "12", "4", "1800"},
    {"3", "0.9", "0", "1500"},
    {"1", "1.0000000596046447753906250001", "0", "0"},
    {"1073741824", "1073741824", "0.000000000931322574615478515625", "0"},
    {"10", "3e9", "0", "0"},
    {"10", "1e30", "0", "0"},
    {"1e-45", "1", "0", "0"},
    {"1e-45", "1e-45", "0", "0"},
    {"3", "1e-40", "1e-44", "2000"},
    {"0.0", "1", "0", "0"},
    {"0.0", "0", "0", "0"},
    {"1e39", "1", "0", "0"},
};

class CallersFloatingPointMode : public ::testing::Test {
protected:
    void TearDown() override { std::fesetenv(FE_DFL_ENV); }

    // Runs every press in the default mode, then in the mode enterMode sets,
    // and checks that the lines agree and the caller's state survived each run.
    static void expectSameLinesAndStateKept(const std::function<void()>& enterMode) {
        for (const Fields& fields : sensitivePresses) {
            std::fesetenv(FE_DFL_ENV);
            RecordingWindow reference(fields[0], fields[1], fields[2], fields[3]);
            runEvaluation(reference, DiffTable{}, '.');

            // From a clean state again, so that nothing the reference run may
            // have raised hides what this run raises.
            std::fesetenv(FE_DFL_ENV);
            enterMode();
            const FloatingPointState before = currentFloatingPointState();
            RecordingWindow window(fields[0], fields[1], fields[2], fields[3]);
            runEvaluation(window, DiffTable{}, '.');
            const FloatingPointState after = currentFloatingPointState();
            std::fesetenv(FE_DFL_ENV);

            EXPECT_EQ(window.results, reference.results) << fields[0] << " " << fields[1];
            EXPECT_EQ(window.messages, reference.messages) << fields[0] << " " << fields[1];
            EXPECT_TRUE(after == before) << fields[0] << " " << fields[1];
        }
    }
};

TEST_F(CallersFloatingPointMode, DirectedRoundingAndNarrowPrecisionDoNotChangeTheLines) {
    if (!testing::canRoundInDirections()) {
        GTEST_SKIP() << "no directed rounding on this processor";
    }
    for (int rounding : testing::directedRoundings) {
        expectSameLinesAndStateKept([rounding] {
            std::fesetround(rounding);
            testing::narrowPrecision();
        });
    }
}

TEST_F(CallersFloatingPointMode, StickyFlagsAreLeftAsTheyWere) {
    if (testing::stickyFlags == 0) {
        GTEST_SKIP() << "no sticky floating-point flags on this processor";
    }
    expectSameLinesAndStateKept([] { std::feraiseexcept(testing::stickyFlags); });
}

TEST_F(CallersFloatingPointMode, FlushToZeroDoesNotChangeDenormalCounts) {
    if (!testing::canFlushDenormals) {
        GTEST_SKIP() << "no flush-to-zero mode on this processor";
    }
    expectSameLinesAndStateKept([] { testing::flushDenormals(); });
}

// Faults are checked, never trapped: unmasked exceptions raise no signal.
TEST_F(CallersFloatingPointMode, UnmaskedExceptionsDoNotTrap) {
    if (!testing::canTrap) {
        GTEST_SKIP() << "floating-point exceptions do not trap on this processor";
    }
    expectSameLinesAndStateKept([] { testing::unmaskFaults(); });
}

} // namespace
} // namespace velmora
