#pragma once

// Unicode's full case folding: the form in which two texts that differ only in
// the case of their letters ("MÜLLER", "Müller", "STRASSE", "Straße") are equal.

#include <string>
#include <string_view>

namespace velmora::pgn {

// Appends the folded form of one code point (one to three code points) as UTF-8.
void appendFolded(std::string& out, char32_t codePoint);

} // namespace velmora::pgn
