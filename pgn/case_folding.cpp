#include "pgn/case_folding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace velmora::pgn {
namespace {

struct Folding {
    char32_t from;
    std::array<char32_t, 3> to; // unused places are 0
};

// Generated at build time from Unicode's CaseFolding.txt (statuses C and F),
// ordered by code point.
constexpr Folding foldings[] = {
#include "case_folding_table.inc"
};

static_assert(std::is_sorted(std::begin(foldings), std::end(foldings),
                             [](const Folding& a, const Folding& b) { return a.from < b.from; }));

} // namespace

void appendFolded(std::u32string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(codePoint >= 'A' && codePoint <= 'Z' ? codePoint + 0x20 : codePoint);
        return;
    }
    const auto found =
        std::lower_bound(std::begin(foldings), std::end(foldings), codePoint,
                         [](const Folding& folding, char32_t c) { return folding.from < c; });
    if (found == std::end(foldings) || found->from != codePoint) {
        out.push_back(codePoint);
        return;
    }
    for (const char32_t c : found->to)
        if (c != 0)
            out.push_back(c);
}

} // namespace velmora::pgn
