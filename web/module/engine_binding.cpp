// The page's window for the rating logic: the page hands over the four field
// texts and the decimal separator of one press, the logic runs on them as on
// the desktop window, and the page reads back the field texts, the lines of the
// results area and the message shown, if any. engine.js drives these functions.

#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "estimate/evaluation.h"

namespace {

using velmora::Field;

// What engine.js asks for after a press.
enum TextKind { FieldText = 0, ResultLine = 1, MessageText = 2 };

const char* const invalidValues = "Please enter valid values!";

// Holds what the window holds: the fields, the results area (kept from one
// press to the next, as on the screen) and the messages of the last press.
class PageWindow final : public velmora::WindowOperations {
public:
    std::string ReadField(Field field) override { return fields[index(field)]; }
    void WriteField(Field field, const std::string& text) override { fields[index(field)] = text; }
    void ClearResults() override { results.clear(); }
    void AddResult(const std::string& line) override { results.push_back(line); }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    static std::size_t index(Field field) { return static_cast<std::size_t>(field); }

    std::array<std::string, 4> fields;
    std::vector<std::string> results;
    std::vector<std::string> messages;
};

PageWindow& page() {
    static PageWindow window;
    return window;
}

// The result lines or the messages, or nullptr for another kind.
const std::vector<std::string>* linesOf(int kind) {
    switch (kind) {
    case ResultLine:
        return &page().results;
    case MessageText:
        return &page().messages;
    default:
        return nullptr;
    }
}

// The text of one kind and index, or nullptr where there is none.
const std::string* textAt(int kind, int index) {
    if (index < 0) {
        return nullptr;
    }
    const auto i = static_cast<std::size_t>(index);
    if (kind == FieldText) {
        return i < page().fields.size() ? &page().fields[i] : nullptr;
    }
    const std::vector<std::string>* lines = linesOf(kind);
    return lines != nullptr && i < lines->size() ? &(*lines)[i] : nullptr;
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
        window.messages = {invalidValues};
        return 0;
    } catch (...) {
        return 1;
    }
}

// How many texts of a kind the last press left: 4 fields, the result lines,
// and 0 or 1 message.
EMSCRIPTEN_KEEPALIVE int velmora_text_count(int kind) {
    if (kind == FieldText) {
        return static_cast<int>(page().fields.size());
    }
    const std::vector<std::string>* lines = linesOf(kind);
    return lines != nullptr ? static_cast<int>(lines->size()) : 0;
}

// The address of one text's bytes, valid until the next press.
EMSCRIPTEN_KEEPALIVE const char* velmora_text(int kind, int index) {
    const std::string* text = textAt(kind, index);
    return text != nullptr ? text->data() : nullptr;
}

// The size in bytes of one text.
EMSCRIPTEN_KEEPALIVE std::size_t velmora_text_size(int kind, int index) {
    const std::string* text = textAt(kind, index);
    return text != nullptr ? text->size() : 0;
}

} // extern "C"
