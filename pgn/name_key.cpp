#include "pgn/name_key.h"

#include <algorithm>

#include "pgn/canonical_decomposition.h"
#include "pgn/case_folding.h"
#include "pgn/unicode_text.h"

namespace velmora::pgn {
namespace {

bool isAsciiBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isSpace(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

} // namespace

std::string collapseBlanks(std::string_view name) {
    // Most names are written tidily already.
    bool tidy = name.empty() || (!isAsciiBlank(name.front()) && !isAsciiBlank(name.back()));
    for (std::size_t i = 1; tidy && i < name.size(); ++i)
        tidy = name[i] != '\t' && !(name[i] == ' ' && name[i - 1] == ' ');
    if (tidy)
        return std::string(name);
    std::string out;
    out.reserve(name.size());
    bool blankPending = false;
    for (const char c : name) {
        if (isAsciiBlank(c)) {
            blankPending = !out.empty();
            continue;
        }
        if (blankPending)
            out.push_back(' ');
        blankPending = false;
        out.push_back(c);
    }
    return out;
}

std::string comparisonKey(std::string_view utf8Name) {
    // Most names are ASCII, where folding is lower case and nothing decomposes.
    if (std::all_of(utf8Name.begin(), utf8Name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string key;
        key.reserve(utf8Name.size());
        bool blankPending = false;
        for (const char c : utf8Name) {
            if (isSpace(static_cast<unsigned char>(c))) {
                blankPending = !key.empty();
                continue;
            }
            if (blankPending)
                key.push_back(' ');
            blankPending = false;
            key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
        return key;
    }

    // Unicode's canonical caseless form: decomposed, folded, and decomposed
    // again (folding "Å" gives "å", which decomposes), the marks in canonical
    // order. "Müller" composed and decomposed, and "MÜLLER", are one key.
    std::u32string points;
    std::u32string decomposed;
    std::u32string folded;
    bool blankPending = false;
    for (Utf8Decoder decoder(utf8Name); !decoder.done();) {
        const char32_t c = decoder.next();
        if (isSpace(c)) {
            blankPending = !points.empty();
            continue;
        }
        if (blankPending)
            points.push_back(' ');
        blankPending = false;
        decomposed.clear();
        appendDecomposed(decomposed, c);
        for (const char32_t d : decomposed) {
            folded.clear();
            appendFolded(folded, d);
            for (const char32_t f : folded)
                appendDecomposed(points, f);
        }
    }
    orderCombiningMarks(points);
    std::string key;
    key.reserve(points.size() + points.size() / 2);
    for (const char32_t c : points)
        appendUtf8(key, c);
    return key;
}

} // namespace velmora::pgn
