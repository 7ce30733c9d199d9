#include "pgn/canonical_decomposition.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace velmora::pgn {
namespace {

struct Decomposition {
    char32_t from;
    std::array<char32_t, 2> to; // a single code point has 0 second
};

struct CombiningClass {
    char32_t codePoint;
    std::uint8_t combiningClass;
};

// Generated at build time from Unicode's UnicodeData.txt, ordered by code point.
constexpr Decomposition decompositions[] = {
#include "canonical_decompositions.inc"
};
constexpr CombiningClass combiningClasses[] = {
#include "combining_classes.inc"
};

static_assert(std::is_sorted(std::begin(decompositions), std::end(decompositions),
                             [](const auto& a, const auto& b) { return a.from < b.from; }));
static_assert(std::is_sorted(std::begin(combiningClasses), std::end(combiningClasses),
                             [](const auto& a, const auto& b) {
                                 return a.codePoint < b.codePoint;
                             }));

// Hangul syllables decompose by arithmetic, not by table.
constexpr char32_t hangulFirst = 0xAC00;
constexpr char32_t hangulCount = 11172;
constexpr char32_t leadingFirst = 0x1100;
constexpr char32_t vowelFirst = 0x1161;
constexpr char32_t trailingFirst = 0x11A7;
constexpr char32_t vowelCount = 21;
constexpr char32_t trailingCount = 28;

// No character below U+00C0 decomposes, and no mark below U+0300 combines.
constexpr char32_t firstDecomposable = 0xC0;
constexpr char32_t firstCombining = 0x300;

std::uint8_t combiningClassOf(char32_t c) {
    if (c < firstCombining)
        return 0;
    const auto found = std::lower_bound(
        std::begin(combiningClasses), std::end(combiningClasses), c,
        [](const CombiningClass& entry, char32_t wanted) { return entry.codePoint < wanted; });
    return found != std::end(combiningClasses) && found->codePoint == c ? found->combiningClass : 0;
}

} // namespace

void appendDecomposed(std::u32string& out, char32_t codePoint) {
    if (codePoint < firstDecomposable) {
        out.push_back(codePoint);
        return;
    }
    if (codePoint >= hangulFirst && codePoint < hangulFirst + hangulCount) {
        const char32_t index = codePoint - hangulFirst;
        out.push_back(leadingFirst + index / (vowelCount * trailingCount));
        out.push_back(vowelFirst + index % (vowelCount * trailingCount) / trailingCount);
        if (index % trailingCount != 0)
            out.push_back(trailingFirst + index % trailingCount);
        return;
    }
    const auto found =
        std::lower_bound(std::begin(decompositions), std::end(decompositions), codePoint,
                         [](const Decomposition& entry, char32_t c) { return entry.from < c; });
    if (found == std::end(decompositions) || found->from != codePoint) {
        out.push_back(codePoint);
        return;
    }
    // A mapping may name characters that decompose further (U+01FA: Å and an
    // acute, Å itself A and a ring); the chains are a few steps long.
    appendDecomposed(out, found->to[0]);
    if (found->to[1] != 0)
        appendDecomposed(out, found->to[1]);
}

void orderCombiningMarks(std::u32string& text) {
    for (std::size_t i = 0; i < text.size();) {
        if (combiningClassOf(text[i]) == 0) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && combiningClassOf(text[end]) != 0)
            ++end;
        if (end - i > 1)
            std::stable_sort(
                text.begin() + static_cast<std::ptrdiff_t>(i),
                text.begin() + static_cast<std::ptrdiff_t>(end),
                [](char32_t a, char32_t b) { return combiningClassOf(a) < combiningClassOf(b); });
        i = end;
    }
}

} // namespace velmora::pgn
