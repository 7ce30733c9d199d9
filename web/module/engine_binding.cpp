// The page's window for the rating logic: the page hands over the four field
// texts and the decimal separator of one press, the logic runs on them as on
// the desktop window, and the page reads back the field texts, and the lines
// of the results area and the message shown, if any, as facts: a kind
// (estimate/result_line.h) with its numbers, which the page words through its
// catalogs with the kind's source text. engine.js drives these functions.

#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "estimate/evaluation.h"
#include "estimate/result_texts.h"

namespace {

using velmora::Field;

using velmora::ResultKind;
using velmora::ResultLine;

// Holds what the window holds: the fields, the results area (kept from one
// press to the next, as on the screen) and the messages of the last press.
class PageWindow final : public velmora::WindowOperations {
public:
    std::string ReadField(Field field) override { return fields[index(field)]; }
    void WriteField(Field field, const std::string& text) override { fields[index(field)] = text; }
    void ClearResults() override { results.clear(); }
    void AddResult(const ResultLine& line) override { results.push_back(line); }
    void ShowMessage(const ResultLine& message) override { messages.push_back(message); }

    static std::size_t index(Field field) { return static_cast<std::size_t>(field); }

    std::array<std::string, 4> fields;
    std::vector<ResultLine> results;
    std::vector<ResultLine> messages;
};

PageWindow& page() {
    static PageWindow window;
    return window;
}

const ResultLine* lineAt(int index) {
    const std::vector<ResultLine>& lines = page().results;
    return index >= 0 && static_cast<std::size_t>(index) < lines.size()
               ? &lines[static_cast<std::size_t>(index)]
               : nullptr;
}

const char* sourceOf(int kind) {
    return kind >= 0 && static_cast<std::size_t>(kind) < velmora::resultKindCount
               ? velmora::resultText(static_cast<ResultKind>(kind))
               : nullptr;
}

} // namespace

extern "C" {

// One press of "Calculate My Rating" on the fields' UTF-8 texts (address and
// size each: a text may hold any byte) with the decimal separator's character
// code. Returns 0; 1 only when not even the message could be recorded.
EMSCRIPTEN_KEEPALIVE int velmora_press(const char* games, std::size_t gamesSize, const char* won,
                                       std::size_t wonSize, const char* draw, std::size_t drawSize,
                                       const char* opponent, std::size_t opponentSize,
                                       int decimalSeparator) {
    PageWindow& window = page();
    try {
        window.messages.clear();
        window.fields = {std::string(games, gamesSize), std::string(won, wonSize),
                         std::string(draw, drawSize), std::string(opponent, opponentSize)};
        static const velmora::DiffTable diffTable;
        velmora::runEvaluation(window, diffTable, static_cast<char>(decimalSeparator));
        return 0;
    } catch (...) {
        // The run answers every fault of the input itself; what is left (memory
        // exhausted while copying a field) is answered as the desktop program's
        // last-resort handler answers it.
    }
    try {
        window.messages = {ResultLine{ResultKind::InvalidValues}};
        return 0;
    } catch (...) {
        return 1;
    }
}

// The text of one of the four fields after the last press (0 games, 1 won,
// 2 drawn, 3 opponents' rating): its address, valid until the next press,
// and its size in bytes.
EMSCRIPTEN_KEEPALIVE const char* velmora_field(int field) {
    return field >= 0 && field < 4 ? page().fields[static_cast<std::size_t>(field)].data()
                                   : nullptr;
}

EMSCRIPTEN_KEEPALIVE std::size_t velmora_field_size(int field) {
    return field >= 0 && field < 4 ? page().fields[static_cast<std::size_t>(field)].size() : 0;
}

// The lines of the results area after the last press, each a kind and its
// numbers (%1, %2).
EMSCRIPTEN_KEEPALIVE int velmora_line_count() {
    return static_cast<int>(page().results.size());
}

EMSCRIPTEN_KEEPALIVE int velmora_line_kind(int line) {
    const ResultLine* found = lineAt(line);
    return found != nullptr ? static_cast<int>(found->kind) : -1;
}

EMSCRIPTEN_KEEPALIVE int velmora_line_number(int line, int number) {
    const ResultLine* found = lineAt(line);
    return found != nullptr && number >= 0 && number < 2
               ? found->numbers[static_cast<std::size_t>(number)]
               : 0;
}

// The message of the last press: its kind, or -1 for none.
EMSCRIPTEN_KEEPALIVE int velmora_message_kind() {
    const std::vector<ResultLine>& messages = page().messages;
    return messages.empty() ? -1 : static_cast<int>(messages.front().kind);
}

// The message's kind when the values cannot be read, which the page shows
// when the press itself fails.
EMSCRIPTEN_KEEPALIVE int velmora_invalid_values() {
    return static_cast<int>(ResultKind::InvalidValues);
}

// A kind's source text in the catalogs (context "ResultLines"), numbers as %1
// and %2: a NUL-terminated text that lives as long as the module.
EMSCRIPTEN_KEEPALIVE const char* velmora_result_source(int kind) {
    return sourceOf(kind);
}

} // extern "C"
