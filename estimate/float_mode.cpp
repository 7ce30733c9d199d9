#include "estimate/float_mode.h"

namespace velmora {

FloatingPointModeScope::FloatingPointModeScope() {
    std::fegetenv(&saved_);
    // The default environment is round to nearest with the full 64-bit x87
    // significand, all exceptions masked and all flags clear.
    std::fesetenv(FE_DFL_ENV);
}

FloatingPointModeScope::~FloatingPointModeScope() {
    std::fesetenv(&saved_);
}

} // namespace velmora
