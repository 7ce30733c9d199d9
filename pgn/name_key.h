#pragma once

// How players' names are compared: "  Müller,   Jürgen ", "MÜLLER, JÜRGEN"
// and "Mu\u0308ller, Ju\u0308rgen" name the same player.

#include <string>
#include <string_view>

namespace velmora::pgn {

// The name with blanks (spaces and tabs) at either end removed and every run
// of them inside made one space. Works on bytes, whatever the encoding.
std::string collapseBlanks(std::string_view name);

// The form two names are compared in: well-formed UTF-8 with its blanks,
// Unicode's spaces among them, trimmed and collapsed, every letter case
// folded, and canonically decomposed, so that names written composed and
// decomposed are equal.
std::string comparisonKey(std::string_view utf8Name);

} // namespace velmora::pgn
