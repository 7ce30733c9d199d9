#pragma once

// Unicode's canonical decomposition (the NFD form): text written composed
// ("é", as most systems write it) and decomposed ("e" and a combining acute,
// as macOS writes file names) becomes the same code points.

#include <string>

namespace velmora::pgn {

// Appends the full canonical decomposition of one code point.
void appendDecomposed(std::u32string& out, char32_t codePoint);

// Puts every run of combining marks into Unicode's canonical order (by
// combining class, marks of one class keeping theirs).
void orderCombiningMarks(std::u32string& text);

} // namespace velmora::pgn
