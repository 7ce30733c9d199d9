#include <gtest/gtest.h>

#include <mpfr.h>

#include <array>
#include <string>
#include <vector>

#include "estimate/evaluation.h"
#include "recording_window.h"

namespace velmora {
namespace {

using testing::RecordingWindow;
using Fields = std::array<std::string, 4>;

// The arithmetic library keeps an exponent range and sticky flags per thread,
// which the program around the logic may use for its own ends. A run must
// neither depend on them nor leave them changed.
class CallersLibraryState : public ::testing::Test {
protected:
    void SetUp() override {
        savedEmin_ = mpfr_get_emin();
        savedEmax_ = mpfr_get_emax();
    }
    void TearDown() override {
        mpfr_set_emin(savedEmin_);
        mpfr_set_emax(savedEmax_);
        mpfr_clear_flags();
    }

private:
    mpfr_exp_t savedEmin_ = 0;
    mpfr_exp_t savedEmax_ = 0;
};

TEST_F(CallersLibraryState, NarrowRangeAndRaisedFlagsNeitherChangeTheLinesNorAreChanged) {
    const std::vector<Fields> presses = {
        {"20", "12", "4", "1800"},       {"3", "0.9", "0", "1500"},
        {"1e-45", "1", "0", "0"},        {"10", "3e9", "0", "0"},
        {"20", "1e-4940", "0", "0"},     {"1.18973149535723176502e+4932", "1", "0", "0"},
        {"3.4028236e38", "1", "0", "0"}, {"0.0", "0", "0", "0"},
    };
    struct CallersState {
        mpfr_exp_t emin;
        mpfr_exp_t emax;
        mpfr_flags_t flags;
    };
    for (const CallersState& callers :
         {CallersState{-10, 10, MPFR_FLAGS_ALL}, CallersState{-1073, 1024, 0},
          CallersState{mpfr_get_emin_min(), mpfr_get_emax_max(), MPFR_FLAGS_INEXACT}}) {
        for (const Fields& fields : presses) {
            mpfr_set_emin(mpfr_get_emin_min());
            mpfr_set_emax(mpfr_get_emax_max());
            RecordingWindow reference(fields[0], fields[1], fields[2], fields[3]);
            runEvaluation(reference, DiffTable{}, '.');

            mpfr_set_emin(callers.emin);
            mpfr_set_emax(callers.emax);
            mpfr_flags_clear(MPFR_FLAGS_ALL);
            mpfr_flags_set(callers.flags);
            RecordingWindow window(fields[0], fields[1], fields[2], fields[3]);
            runEvaluation(window, DiffTable{}, '.');

            EXPECT_EQ(window.results, reference.results) << fields[0] << " " << fields[1];
            EXPECT_EQ(window.messages, reference.messages) << fields[0] << " " << fields[1];
            EXPECT_EQ(mpfr_get_emin(), callers.emin);
            EXPECT_EQ(mpfr_get_emax(), callers.emax);
            EXPECT_EQ(mpfr_flags_save(), callers.flags) << fields[0] << " " << fields[1];
        }
    }
}

} // namespace
} // namespace velmora
