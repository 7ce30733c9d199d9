#include <gtest/gtest.h>

#include <cfenv>
#include <vector>

#include "estimate/evaluation.h"
#include "floating_point_state.h"
#include "recording_window.h"

namespace velmora {
namespace {

using testing::currentFloatingPointState;
using testing::FloatingPointState;
using testing::RecordingWindow;
using testing::setX87PrecisionTo24Bits;

class CallersFloatingPointMode : public ::testing::Test {
protected:
    void TearDown() override { std::fesetenv(FE_DFL_ENV); }

    // Runs once in the default mode, then in the caller's current mode, and
    // checks that the lines agree and the caller's state survived.
    static void expectSameLinesAndStateKept(const std::array<std::string, 4>& fields) {
        const std::fenv_t* const defaultMode = FE_DFL_ENV;
        std::fenv_t callers;
        std::fegetenv(&callers);
        std::fesetenv(defaultMode);
        RecordingWindow reference(fields[0], fields[1], fields[2], fields[3]);
        runEvaluation(reference, DiffTable{}, '.');
        std::fesetenv(&callers);

        const FloatingPointState before = currentFloatingPointState();
        RecordingWindow window(fields[0], fields[1], fields[2], fields[3]);
        runEvaluation(window, DiffTable{}, '.');
        const FloatingPointState after = currentFloatingPointState();

        EXPECT_EQ(window.results, reference.results);
        EXPECT_EQ(window.messages, reference.messages);
        EXPECT_EQ(after, before);
    }
};

const std::vector<std::array<std::string, 4>> precisionSensitivePresses = {
    {"20", "12", "4", "1800"},
    {"3", "0.9", "0", "1500"},
    {"1", "1.0000000596046447753906250001", "0", "0"},
    {"1073741824", "1073741824", "0.000000000931322574615478515625", "0"},
    {"10", "3e9", "0", "0"},
};

TEST_F(CallersFloatingPointMode, OtherRoundingAndPrecisionDoNotChangeTheLines) {
    for (int rounding : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        for (const auto& fields : precisionSensitivePresses) {
            std::fesetenv(FE_DFL_ENV);
            std::fesetround(rounding);
            setX87PrecisionTo24Bits();
            expectSameLinesAndStateKept(fields);
        }
    }
}

TEST_F(CallersFloatingPointMode, StickyFlagsAreLeftAsTheyWere) {
    for (int flags : {0, FE_INEXACT, FE_INEXACT | FE_UNDERFLOW}) {
        for (const auto& fields : precisionSensitivePresses) {
            std::fesetenv(FE_DFL_ENV);
            std::feraiseexcept(flags);
            expectSameLinesAndStateKept(fields);
        }
    }
}

// Faults are checked, never trapped: unmasked exceptions raise no signal.
TEST_F(CallersFloatingPointMode, UnmaskedExceptionsDoNotTrap) {
    for (const std::array<std::string, 4>& fields :
         std::vector<std::array<std::string, 4>>{{"0.0", "1", "0", "0"},
                                                 {"0.0", "0", "0", "0"},
                                                 {"1e39", "1", "0", "0"},
                                                 {"10", "3e9", "0", "0"},
                                                 {"10", "1e30", "0", "0"}}) {
        std::fesetenv(FE_DFL_ENV);
        feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
        expectSameLinesAndStateKept(fields);
    }
}

} // namespace
} // namespace velmora
