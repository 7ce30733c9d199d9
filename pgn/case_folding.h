#pragma once

// Unicode's full case folding: the form in which two texts that differ only in
// the case of their letters ("MÜLLER", "Müller", "STRASSE", "Straße") are equal.

#include <string>

namespace velmora::pgn {

// Appends the folded form of one code point: one to three code points.
void appendFolded(std::u32string& out, char32_t codePoint);

} // namespace velmora::pgn
