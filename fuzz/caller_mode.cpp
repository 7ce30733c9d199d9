#include "caller_mode.h"

#include <cfenv>

#include "floating_point_state.h"

namespace velmora::fuzzing {

void enterCallerMode(std::uint8_t mode) {
    static constexpr int roundings[] = {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO};
    std::fesetenv(FE_DFL_ENV);
    std::fesetround(roundings[mode & 3]);
    if ((mode & 4) != 0) {
        testing::narrowPrecision();
    }
    if ((mode & 8) != 0) {
        std::feraiseexcept(testing::stickyFlags);
    }
    if ((mode & 128) != 0) {
        testing::flushDenormals();
    }
    // Unmasked last, and only exceptions whose flags are clear, so that nothing
    // traps before the run.
    if ((mode & 64) != 0) {
        testing::unmaskFaults();
    }
}

void leaveCallerMode() {
    std::fesetenv(FE_DFL_ENV);
}

} // namespace velmora::fuzzing
