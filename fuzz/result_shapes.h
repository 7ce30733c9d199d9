#pragma once

#include <string>
#include <vector>

namespace velmora::fuzzing {

// Whether the results area, line by line, has a shape a run can leave: the
// single line for no games, or the percentage and verdict lines (or the fishy
// line in their place) followed by at most one line on the evidence or the
// player's strength and at most one on the choice of opponents, each line one of
// the program's own texts with plain decimal numbers in it.
bool isResultShape(const std::vector<std::string>& lines);

} // namespace velmora::fuzzing
