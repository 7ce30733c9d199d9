#pragma once

// A window without a screen: fields are strings, results a list of English
// lines, and every message box is recorded together with what the results area
// held then.

#include <array>
#include <string>
#include <vector>

#include "estimate/evaluation.h"

namespace velmora::testing {

class RecordingWindow : public EnglishWindowOperations {
public:
    RecordingWindow() = default;
    RecordingWindow(std::string games, std::string won, std::string draw, std::string opponent)
        : fields{std::move(games), std::move(won), std::move(draw), std::move(opponent)} {}

    std::string ReadField(Field field) override { return fields[index(field)]; }
    void WriteField(Field field, const std::string& text) override { fields[index(field)] = text; }
    void ClearResults() override { results.clear(); }
    void AddEnglishResult(const std::string& line) override { results.push_back(line); }
    void ShowEnglishMessage(const std::string& text) override {
        messages.push_back(text);
        resultsWhenMessageShown = results;
    }

    static std::size_t index(Field field) { return static_cast<std::size_t>(field); }

    std::array<std::string, 4> fields;
    std::vector<std::string> results;
    std::vector<std::string> messages;
    std::vector<std::string> resultsWhenMessageShown;
};

} // namespace velmora::testing
