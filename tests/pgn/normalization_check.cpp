// Checks the canonical decomposition against Unicode's own NormalizationTest.txt,
// read from the standard input: for every line c1;c2;c3;c4;c5 the NFD form of
// c1, c2 and c3 is c3, and that of c4 and c5 is c5. Prints each line that
// fails, and ends with status 1 if any does.
//   bzcat /usr/share/unicode/NormalizationTest.txt.bz2 | pgn_normalization_check

#include <iostream>
#include <sstream>
#include <string>

#include "pgn/canonical_decomposition.h"

namespace {

std::u32string codePointsOf(const std::string& field) {
    std::u32string text;
    std::istringstream in(field);
    for (std::string hex; in >> hex;)
        text.push_back(static_cast<char32_t>(std::stoul(hex, nullptr, 16)));
    return text;
}

std::u32string decomposed(const std::u32string& text) {
    std::u32string out;
    for (const char32_t c : text)
        velmora::pgn::appendDecomposed(out, c);
    velmora::pgn::orderCombiningMarks(out);
    return out;
}

} // namespace

int main() {
    int lines = 0;
    int failures = 0;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty() || line[0] == '#' || line[0] == '@')
            continue;
        std::istringstream fields(line);
        std::u32string c[5];
        for (std::u32string& column : c) {
            std::string field;
            std::getline(fields, field, ';');
            column = codePointsOf(field);
        }
        ++lines;
        if (decomposed(c[0]) != c[2] || decomposed(c[1]) != c[2] || decomposed(c[2]) != c[2] ||
            decomposed(c[3]) != c[4] || decomposed(c[4]) != c[4]) {
            ++failures;
            std::cout << "not decomposed as Unicode says: " << line << '\n';
        }
    }
    std::cout << lines << " lines of NormalizationTest.txt, " << failures << " wrong\n";
    return failures == 0 && lines > 10000 ? 0 : 1;
}
