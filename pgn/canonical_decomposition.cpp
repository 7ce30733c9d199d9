#include "pgn/canonical_decomposition.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace velmora::pgn {
namespace {

// A canonical decomposition: one code point or two (second 0). Most lie in
// the Basic Multilingual Plane and take 16 bits each.
struct BasicDecomposition {
    char16_t from;
    char16_t first;
    char16_t second;
};
struct Decomposition {
    char32_t from;
    char32_t first;
    char32_t second;
};

// A run of code points of one canonical combining class.
struct CombiningClasses {
    char32_t first;
    char32_t last;
    std::uint8_t combiningClass;
};

// Generated at build time from Unicode's UnicodeData.txt, each ordered by code
// point.
#include "canonical_decompositions.inc"
constexpr CombiningClasses combiningClasses[] = {
#include "combining_classes.inc"
};

constexpr auto byFrom = [](const auto& a, const auto& b) { return a.from < b.from; };
static_assert(std::is_sorted(std::begin(basicDecompositions), std::end(basicDecompositions),
                             byFrom));
static_assert(std::is_sorted(std::begin(supplementaryDecompositions),
                             std::end(supplementaryDecompositions), byFrom));
static_assert(std::is_sorted(std::begin(combiningClasses), std::end(combiningClasses),
                             [](const auto& a, const auto& b) { return a.last < b.first; }));

// The mapping of a code point in a table ordered by code point, or none.
template <typename Table> const auto* findIn(const Table& table, char32_t codePoint) {
    const auto found =
        std::lower_bound(std::begin(table), std::end(table), codePoint,
                         [](const auto& entry, char32_t c) { return char32_t(entry.from) < c; });
    return found != std::end(table) && char32_t(found->from) == codePoint ? &*found : nullptr;
}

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
        [](const CombiningClasses& run, char32_t wanted) { return run.last < wanted; });
    return found != std::end(combiningClasses) && found->first <= c ? found->combiningClass : 0;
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
    char32_t first = 0;
    char32_t second = 0;
    if (const auto* basic = findIn(basicDecompositions, codePoint)) {
        first = basic->first;
        second = basic->second;
    } else if (const auto* supplementary = findIn(supplementaryDecompositions, codePoint)) {
        first = supplementary->first;
        second = supplementary->second;
    } else {
        out.push_back(codePoint);
        return;
    }
    // A mapping may name characters that decompose further (U+01FA: Å and an
    // acute, Å itself A and a ring); the chains are a few steps long.
    appendDecomposed(out, first);
    if (second != 0)
        appendDecomposed(out, second);
}

void orderCombiningMarks(std::u32string& text) {
    // Unicode's canonical ordering: a mark moves in front of the marks before
    // it of a higher class, never past a starter (class 0). Runs of marks are
    // a few long, so sorting by insertion serves.
    for (std::size_t i = 1; i < text.size(); ++i) {
        const std::uint8_t combiningClass = combiningClassOf(text[i]);
        if (combiningClass == 0)
            continue;
        for (std::size_t j = i; j > 0; --j) {
            const std::uint8_t before = combiningClassOf(text[j - 1]);
            if (before <= combiningClass)
                break;
            std::swap(text[j - 1], text[j]);
        }
    }
}

} // namespace velmora::pgn
