/*
 * Builds a result's English sentence by copying its text piece by piece, with the line's numbers
 * in place of the markers.
 */
#include "estimate/english_lines.h"

#include <string_view>

#include "estimate/conversions.h"
#include "estimate/result_texts.h"

namespace velmora {

std::string englishLine(const ResultLine& line) {
    // %1 and %2 stand in the text in that order, each at most once.
    std::string english;
    std::string_view text = resultText(line.kind);
    for (std::size_t marker = text.find('%'); marker != std::string_view::npos;
         marker = text.find('%')) {
        const char digit = marker + 1 < text.size() ? text[marker + 1] : '\0';
        // Any other percent sign is literal: in "%1% of" the second one precedes a space, so it
        // alone is copied and the search resumes after it.
        if (digit != '1' && digit != '2') {
            english += text.substr(0, marker + 1);
            text.remove_prefix(marker + 1);
            continue;
        }
        english += text.substr(0, marker);
        english += IntToStr(line.numbers[std::size_t(digit - '1')]);
        text.remove_prefix(marker + 2);
    }
    // What follows the last marker, or the whole text where it has none.
    english += text;
    return english;
}

} // namespace velmora
