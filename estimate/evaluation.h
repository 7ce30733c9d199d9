#pragma once

// The one entry point of the rating logic. The window, and every test that runs
// without it, drives an evaluation through this header only.

#include <string>

#include "estimate/diff_table.h"
#include "estimate/english_lines.h"
#include "estimate/result_line.h"

namespace velmora {

// The four input fields, in the order a run reads them.
enum class Field { Games, Won, Draw, Opponent };

// The five window operations one evaluation run needs. A run hands over what
// it found as facts (result_line.h): each front end words them in its own
// language.
class WindowOperations {
public:
    virtual ~WindowOperations() = default;
    virtual std::string ReadField(Field field) = 0;
    virtual void WriteField(Field field, const std::string& text) = 0;
    virtual void ClearResults() = 0;
    virtual void AddResult(const ResultLine& line) = 0;
    virtual void ShowMessage(const ResultLine& message) = 0;
};

// The same operations for a tool that reads English: each line and the
// message arrive in the English window's words (english_lines.h).
class EnglishWindowOperations : public WindowOperations {
public:
    virtual void AddEnglishResult(const std::string& line) = 0;
    virtual void ShowEnglishMessage(const std::string& text) = 0;

    void AddResult(const ResultLine& line) final { AddEnglishResult(englishLine(line)); }
    void ShowMessage(const ResultLine& message) final { ShowEnglishMessage(englishLine(message)); }
};

// One press of "Calculate My Rating": reads the fields, writes "0" into the empty
// ones, replaces the results with the score, the verdict and the advice, or shows
// "Please enter valid values!". decimalSeparator is the one character that counts
// as the decimal point in the counts.
//
// The run computes in its own floating-point mode (round to nearest, 64-bit
// significand, every exception masked) and leaves the caller's floating-point
// environment, sticky flags included, exactly as it found it.
void runEvaluation(WindowOperations& window, const DiffTable& diffTable, char decimalSeparator);

} // namespace velmora
