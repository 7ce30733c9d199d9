#include "pgn/case_folding.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace velmora::pgn {
namespace {

struct Folding {
    char32_t from;
    std::array<char32_t, 3> to; // unused places are 0
};

// Generated at build time from Unicode's CaseFolding.txt (statuses C and F),
// ordered by code point. Used only here, at compile time, to make the two
// compact tables below, which are what the program holds.
constexpr Folding foldings[] = {
#include "case_folding_table.inc"
};

static_assert(std::is_sorted(std::begin(foldings), std::end(foldings),
                             [](const Folding& a, const Folding& b) { return a.from < b.from; }));

// Most foldings turn one letter of the Basic Multilingual Plane into another
// a small distance away ("Ä" to "ä" is +32): those take four bytes each, and
// the distances, mostly alike, compress well in the page's download.
struct SimpleFolding {
    char16_t from;
    std::int16_t distance;
};

constexpr bool isSimple(const Folding& folding) {
    const auto distance = std::int64_t(folding.to[0]) - std::int64_t(folding.from);
    return folding.to[1] == 0 && folding.from <= 0xFFFF && folding.to[0] <= 0xFFFF &&
           distance >= INT16_MIN && distance <= INT16_MAX;
}

constexpr std::size_t simpleCount =
    static_cast<std::size_t>(std::count_if(std::begin(foldings), std::end(foldings), isSimple));

constexpr auto simpleFoldings = [] {
    std::array<SimpleFolding, simpleCount> table{};
    std::size_t i = 0;
    for (const Folding& folding : foldings)
        if (isSimple(folding))
            table[i++] = {static_cast<char16_t>(folding.from),
                          static_cast<std::int16_t>(std::int64_t(folding.to[0]) -
                                                    std::int64_t(folding.from))};
    return table;
}();

// The others: to two or three code points ("ß" to "ss"), or beyond the plane.
constexpr auto otherFoldings = [] {
    std::array<Folding, std::size(foldings) - simpleCount> table{};
    std::size_t i = 0;
    for (const Folding& folding : foldings)
        if (!isSimple(folding))
            table[i++] = folding;
    return table;
}();

} // namespace

void appendFolded(std::u32string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(codePoint >= 'A' && codePoint <= 'Z' ? codePoint + 0x20 : codePoint);
        return;
    }
    if (codePoint <= 0xFFFF) {
        const auto simple = std::lower_bound(
            simpleFoldings.begin(), simpleFoldings.end(), codePoint,
            [](const SimpleFolding& folding, char32_t c) { return char32_t(folding.from) < c; });
        if (simple != simpleFoldings.end() && char32_t(simple->from) == codePoint) {
            out.push_back(static_cast<char32_t>(std::int64_t(codePoint) + simple->distance));
            return;
        }
    }
    const auto found =
        std::lower_bound(otherFoldings.begin(), otherFoldings.end(), codePoint,
                         [](const Folding& folding, char32_t c) { return folding.from < c; });
    if (found == otherFoldings.end() || found->from != codePoint) {
        out.push_back(codePoint);
        return;
    }
    for (const char32_t c : found->to)
        if (c != 0)
            out.push_back(c);
}

} // namespace velmora::pgn
