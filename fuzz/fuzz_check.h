#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmora::fuzzing {

// A broken invariant is a finding: say which, and abort so that libFuzzer keeps
// the input that broke it.
inline void require(bool holds, const char* invariant, const std::string& detail = {}) {
    if (!holds) {
        std::fprintf(stderr, "\nbroken invariant: %s\n%s\n", invariant, detail.c_str());
        std::abort();
    }
}

} // namespace velmora::fuzzing
