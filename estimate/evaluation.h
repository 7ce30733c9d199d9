#pragma once

// The one entry point of the rating logic. The window, and every test that runs
// without it, drives an evaluation through this header only.

#include <string>

#include "estimate/diff_table.h"

namespace velmora {

// The four input fields, in the order a run reads them.
enum class Field { Games, Won, Draw, Opponent };

// The five window operations one evaluation run needs.
class WindowOperations {
public:
    virtual ~WindowOperations() = default;
    virtual std::string ReadField(Field field) = 0;
    virtual void WriteField(Field field, const std::string& text) = 0;
    virtual void ClearResults() = 0;
    virtual void AddResult(const std::string& line) = 0;
    virtual void ShowMessage(const std::string& text) = 0;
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
