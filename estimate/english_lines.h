#pragma once

// The one English writer of the rating logic's facts: each line and the
// message exactly as the English window shows them, for the tools and tests
// that read English.

#include <string>

#include "estimate/result_line.h"

namespace velmora {

std::string englishLine(const ResultLine& line);

} // namespace velmora
