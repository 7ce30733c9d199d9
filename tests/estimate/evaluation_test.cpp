#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "estimate/evaluation.h"
#include "recording_window.h"

namespace velmora {
namespace {

using testing::RecordingWindow;
using Lines = std::vector<std::string>;

const std::string invalidValues = "Please enter valid values!";
const std::string fishy = "Please make sure about the values entered, I smell something fishy!";
const std::string fewMoreGames = "A few more games wouldn't hurt!";

struct PressCase {
    // Becomes part of the test's name through nameOf, so it must be unique within its suite and
    // made of characters GoogleTest accepts there.
    const char* name;
    std::array<std::string, 4> fields; // games, won, draws, opponents' rating
    Lines lines;                       // the results after the run; empty with the message
    // Last and defaulted, so that a case can leave it out. CommaSeparator sets ',' to have "0,9"
    // read as a number; WrongSeparator keeps '.' and expects "1,5" to be rejected.
    char separator = '.';
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class EvaluationRun : public ::testing::TestWithParam<PressCase> {};

// Either the lines, or the message with an empty results area; fields that were
// empty read "0" afterwards and no other field changes.
TEST_P(EvaluationRun, GivesExactlyTheseLines) {
    const PressCase& c = GetParam();
    RecordingWindow window(c.fields[0], c.fields[1], c.fields[2], c.fields[3]);
    window.results = {"an earlier line"};
    const DiffTable diffTable;
    runEvaluation(window, diffTable, c.separator);

    if (c.lines.empty()) {
        EXPECT_EQ(window.messages, Lines{invalidValues});
        EXPECT_TRUE(window.resultsWhenMessageShown.empty());
    } else {
        EXPECT_TRUE(window.messages.empty());
    }
    EXPECT_EQ(window.results, c.lines);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(window.fields[i], c.fields[i].empty() ? "0" : c.fields[i]) << "field " << i;
    }
}

std::string nameOf(const ::testing::TestParamInfo<PressCase>& info) {
    return info.param.name;
}

// Every press of the table the page's module is tested with too
// (press_cases.json, which says why each case is there).
const std::vector<PressCase> pressCases = {
#include "press_cases.inc"
};

INSTANTIATE_TEST_SUITE_P(Presses, EvaluationRun, ::testing::ValuesIn(pressCases), nameOf);

// A run keeps nothing: a fault after successful runs is reported the same way.
TEST(EvaluationRuns, FaultAfterEarlierRunsStillShowsTheMessage) {
    const DiffTable diffTable;
    RecordingWindow window("20", "12", "4", "1800");
    runEvaluation(window, diffTable, '.');
    // Changes the games alone, so the run gets past reading the fields and fails on dividing the
    // score of 14 by zero.
    window.fields[0] = "0.0";
    runEvaluation(window, diffTable, '.');
    runEvaluation(window, diffTable, '.');
    // Two entries for three runs: the successful one adds none, and the second fault is reported
    // again although nothing changed since the first.
    EXPECT_EQ(window.messages, (Lines{invalidValues, invalidValues}));
    // The three lines of the successful run must be gone as well, not just those of the failing
    // runs.
    EXPECT_TRUE(window.results.empty());
}

// Whatever a window operation throws ends the run in the same message, and the
// lines already appended stay.
TEST(EvaluationRuns, ExceptionFromTheWindowEndsInTheMessage) {
    struct FailingWindow : RecordingWindow {
        using RecordingWindow::RecordingWindow;
        void AddEnglishResult(const std::string& line) override {
            RecordingWindow::AddEnglishResult(line);
            if (results.size() == 2) {
                throw 42; // not even a std::exception
            }
        }
    };
    FailingWindow window("20", "12", "4", "1800");
    runEvaluation(window, DiffTable{}, '.');
    EXPECT_EQ(window.messages, Lines{invalidValues});
    EXPECT_EQ(window.results.size(), 2U);
}

// Field texts of any length are read in one pass.
TEST(EvaluationRuns, MegabyteFieldsAreAnswered) {
    // A 1 followed by 2^20 zeros is 10^1048576, far beyond the largest extended value.
    const std::string megabyteOfDigits = "1" + std::string(1 << 20, '0');
    // Both counts are faulty, the second because of its trailing x, yet one message is expected.
    RecordingWindow window(megabyteOfDigits, "1" + std::string(1 << 20, '0') + "x", "0", "0");
    runEvaluation(window, DiffTable{}, '.');
    EXPECT_EQ(window.messages, Lines{invalidValues});

    // The 1 stands at decimal place 1048577, so the exponent 1048578 brings the games to exactly
    // 10. Both the zeros and the exponent must be counted in full, or the value would be off by
    // powers of ten. The rating, after as many leading zeros, is 7.
    RecordingWindow zeros("0." + std::string(1 << 20, '0') + "1e1048578", "2", "0",
                          std::string(1 << 20, '0') + "7");
    runEvaluation(zeros, DiffTable{}, '.');
    // 2 wins in 10 games are 20%, 30 below even, so row 30 (236 to 245) is subtracted from 7: 7 -
    // 245 = -238 and 7 - 236 = -229.
    EXPECT_EQ(zeros.results, (Lines{"You've won 20% of your games.",
                                    "Your rating is between -238 and -229 elo.", fewMoreGames}));
}

} // namespace
} // namespace velmora
