/*
 * Runs whole evaluations against a recording window and compares the exact lines, messages and
 * field texts left behind. Two parameterised suites feed one test body: four field texts go in,
 * and either result lines or the single message must come out. The expected bands follow from the
 * percentage's distance from 50: 12 wins and 4 draws in 20 games score 14 / 20 = 70%, so row 20 of
 * the table (146 to 153) added to 1800 gives 1946 to 1953. The separate tests at the end cover
 * repeated runs, a throwing window and very long fields.
 */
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

// Expected in window.messages, whereas the texts below are lines expected in window.results.
const std::string invalidValues = "Please enter valid values!";
// Takes the place of both the percentage and the rating line when wins plus draws exceed the
// games: 8 + 4 > 10 gives it, 6 + 4 = 10 does not. The advice after it still follows from the
// computed percentage.
const std::string fishy = "Please make sure about the values entered, I smell something fishy!";
// The first of three evidence lines chosen by the number of games: still given at 4.5 games, but
// no longer at 5.
const std::string notEnoughGames = "Not enough games for a meaningful comparison.";
// Expected at 5 and 5.5 games.
const std::string playMoreGames = "You need to play more games for a good elo estimate.";
// Expected at 10 games; at 20 games there is no evidence line at all.
const std::string fewMoreGames = "A few more games wouldn't hurt!";
// Expected at 10% and below but not at 11%, including percentages that wrapped to a negative
// number or to 0.
const std::string chooseEvenOpponents =
    "Maybe you should choose an opponent that's more evenly matched to yourself...";
// Expected from 90% up and not at 80%. Like the line above it needs more than 5 games: 5 wins in 5
// games leave it out, 5.5 in 5.5 bring it.
const std::string playStronger = "Why don't you play against stronger opposition?";

struct RunCase {
    // Becomes part of the test's name through nameOf, so it must be unique within its suite and
    // made of characters GoogleTest accepts there.
    const char* name;
    std::array<std::string, 4> fields; // games, won, draws, opponents' rating
    Lines lines;                       // the results after the run; empty with the message
    // Last and defaulted, so that a case can leave it out. CommaSeparator sets ',' to have "0,9"
    // read as a number; WrongSeparator keeps '.' and expects "1,5" to be rejected.
    char separator = '.';
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RunCase; without it a failing case would be printed as raw bytes.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

// Needs no state of its own: the window and the table are built afresh in the test body, so cases
// can't influence one another.
class EvaluationRun : public ::testing::TestWithParam<RunCase> {};

// Either the lines, or the message with an empty results area; fields that were
// empty read "0" afterwards and no other field changes.
TEST_P(EvaluationRun, GivesExactlyTheseLines) {
    const RunCase& c = GetParam();
    RecordingWindow window(c.fields[0], c.fields[1], c.fields[2], c.fields[3]);
    // Stands for the output of a previous run. If runEvaluation did not clear the results first,
    // this line would precede the expected ones and the comparison below would fail.
    window.results = {"an earlier line"};
    const DiffTable diffTable;
    runEvaluation(window, diffTable, c.separator);

    // An empty list marks an input that must be rejected, as every accepted run produces at least
    // one line.
    if (c.lines.empty()) {
        EXPECT_EQ(window.messages, Lines{invalidValues});
        // The final results can't show when they were cleared. This snapshot, taken as the message
        // appears, proves that the old line was already gone and that no new line had been added
        // before the fault.
        EXPECT_TRUE(window.resultsWhenMessageShown.empty());
    } else {
        EXPECT_TRUE(window.messages.empty());
    }
    // Checked for rejected inputs too, where it shows that nothing is appended after the message.
    EXPECT_EQ(window.results, c.lines);
    for (std::size_t i = 0; i < 4; ++i) {
        // Only a truly empty text is replaced: {"", "x", "", "junk"} must end as "0", "x", "0",
        // "junk", while the two blanks of BlankGames stay as they are, even though that run is
        // rejected.
        EXPECT_EQ(window.fields[i], c.fields[i].empty() ? "0" : c.fields[i]) << "field " << i;
    }
}

// Shared by both suites; without it GoogleTest would number the cases, and inserting one would
// rename those after it.
std::string nameOf(const ::testing::TestParamInfo<RunCase>& info) {
    return info.param.name;
}

// Zero games are recognised by the text "0" before the other fields are read, which is why "x" and
// "junk" do no harm there, while "0.0", "00", "-0" and " 0" go on and end in the message. Ratings
// are added in 32 bits: 2147483647 + 735 wraps to -2147482914. Counts and ratings follow different
// rules for blanks: "20 " is a valid count, "1800 " an invalid rating. In ScoreAboveAHundred -20
// does not exceed -10, so the 200% is not reported as fishy but finds no band.
INSTANTIATE_TEST_SUITE_P(
    Presses, EvaluationRun,
    ::testing::Values(
        RunCase{"TypicalPress",
                {"20", "12", "4", "1800"},
                {"You've won 70% of your games.", "Your rating is between 1946 and 1953 elo.",
                 "You're a strong club player!"}},
        RunCase{"AllFieldsEmpty", {"", "", "", ""}, {"You need to play at least one game!"}},
        RunCase{"EmptyGamesOtherFieldsKept",
                {"", "x", "", "junk"},
                {"You need to play at least one game!"}},
        RunCase{"EvenScoreUnknownOpponent",
                {"2", "1", "0", "0"},
                {"You've won 50% of your games.", "You and your opponent are evenly matched.",
                 notEnoughGames}},
        RunCase{"TruncatedNotRounded",
                {"3", "2", "0", "0"},
                {"You've won 66% of your games.",
                 "You are at between 114 and 121 elo stronger than your opponent.",
                 notEnoughGames}},
        // 0.9 in single precision lies just below 0.9: 29, where doubles give 30
        RunCase{"SinglePrecisionCountsDifference",
                {"3", "0.9", "0", "0"},
                {"You've won 29% of your games.",
                 "You are at between 154 and 162 elo weaker than your opponent.", notEnoughGames}},
        RunCase{"SinglePrecisionCountsRating",
                {"3", "0.9", "0", "1500"},
                {"You've won 29% of your games.", "Your rating is between 1338 and 1346 elo.",
                 notEnoughGames}},
        RunCase{"CommaSeparator",
                {"3", "0,9", "0", "1500"},
                {"You've won 29% of your games.", "Your rating is between 1338 and 1346 elo.",
                 notEnoughGames},
                ','},
        // Half-way between two singles plus 1e-28: correctly rounded straight to
        // single that is above 1; through extended it is the tie, which goes to 1.
        RunCase{"DecimalToExtendedThenSingle",
                {"1", "1.0000000596046447753906250001", "0", "0"},
                {"You've won 100% of your games.",
                 "You are at least 735 elo stronger than your opponent.", notEnoughGames}},
        // 2^30 + 2^-30 needs 61 bits: above 2^30 only in extended precision
        RunCase{"SumInExtendedPrecision",
                {"1073741824", "1073741824", "0.000000000931322574615478515625", "0"},
                {fishy, playStronger}},
        RunCase{"AllWon",
                {"10", "10", "0", "2000"},
                {"You've won 100% of your games.", "Your rating is at least 2735 elo.",
                 fewMoreGames, playStronger}},
        RunCase{"NoneWon",
                {"10", "0", "0", "2000"},
                {"You've won 0% of your games.", "Your rating is at most 1265 elo.", fewMoreGames,
                 chooseEvenOpponents}},
        RunCase{"AllWonUnknownOpponent",
                {"10", "10", "0", "0"},
                {"You've won 100% of your games.",
                 "You are at least 735 elo stronger than your opponent.", fewMoreGames,
                 playStronger}},
        RunCase{"NoneWonUnknownOpponent",
                {"10", "0", "0", "0"},
                {"You've won 0% of your games.",
                 "You are at least 735 elo weaker than your opponent.", fewMoreGames,
                 chooseEvenOpponents}},
        RunCase{"Fishy", {"10", "8", "4", "0"}, {fishy, fewMoreGames, playStronger}},
        RunCase{"WinsPlusDrawsEqualGames",
                {"10", "6", "4", "0"},
                {"You've won 80% of your games.",
                 "You are at between 236 and 245 elo stronger than your opponent.", fewMoreGames}},
        // 3e10 keeps its low 32 bits: -64771072
        RunCase{"FishyPercentWrapsTo32Bits",
                {"10", "3e9", "0", "0"},
                {fishy, fewMoreGames, chooseEvenOpponents}},
        // a quotient beyond 2^63 truncates to the integer indefinite: 0
        RunCase{"DenormalGames", {"1e-45", "1", "0", "0"}, {fishy, notEnoughGames}},
        RunCase{"FishyPercentBeyond64Bits",
                {"10", "1e30", "0", "0"},
                {fishy, fewMoreGames, chooseEvenOpponents}},
        RunCase{"NegativeBounds",
                {"10", "1", "0", "100"},
                {"You've won 10% of your games.", "Your rating is between -274 and -258 elo.",
                 fewMoreGames, chooseEvenOpponents}},
        RunCase{"RatingSumWrapsIn32Bits",
                {"20", "20", "0", "2147483647"},
                {"You've won 100% of your games.", "Your rating is at least -2147482914 elo.",
                 "Are you sure about your opponents rating?", playStronger}},
        RunCase{"RatingDifferenceWrapsIn32Bits",
                {"20", "0", "0", "-2147483648"},
                {"You've won 0% of your games.", "Your rating is at most 2147482913 elo.",
                 "The most important thing is to enjoy chess!", chooseEvenOpponents}},
        RunCase{"HexRatingAndTrailingBlankInCount",
                {"20 ", "10", "0", "$7D0"},
                {"You've won 50% of your games.",
                 "Your rating is about the same as your opponent's.",
                 "You're a strong club player!"}},
        RunCase{"LargestSingleCount",
                {"3.4028235e38", "1e38", "0", "0"},
                {"You've won 29% of your games.",
                 "You are at between 154 and 162 elo weaker than your opponent."}},
        // negative wins within the games give no band: answered as invalid
        RunCase{"NegativeScore", {"10", "-1", "0", "0"}, {}},
        RunCase{"ScoreAboveAHundred", {"-10", "-20", "0", "0"}, {}},
        RunCase{"DivisionByZero", {"0.0", "1", "0", "0"}, {}},
        RunCase{"ZeroByZero", {"0.0", "0", "0", "0"}, {}},
        RunCase{"DoubleZeroGames", {"00", "0", "0", "0"}, {}},
        RunCase{"NegativeZeroGames", {"-0", "0", "0", "0"}, {}},
        RunCase{"BlankBeforeZeroGames", {" 0", "0", "0", "0"}, {}},
        RunCase{"LoneSeparatorGames", {".", "0", "0", "0"}, {}},
        RunCase{"GamesTooSmallForSingle", {"1e-46", "1", "0", "0"}, {}},
        RunCase{"BlankGames", {"  ", "1", "0", "0"}, {}},
        RunCase{"TrailingBlankInRating", {"20", "12", "4", "1800 "}, {}},
        RunCase{"RatingTooLarge", {"20", "12", "4", "2147483648"}, {}},
        RunCase{"CountTooLargeForSingle", {"3.4028236e38", "1", "0", "0"}, {}},
        RunCase{"CountBeyondExtended", {"20", "1e5000", "0", "0"}, {}},
        RunCase{"NotANumber", {"20", "twelve", "4", "1800"}, {}},
        RunCase{"WrongSeparator", {"20", "1,5", "4", "1800"}, {}}),
    nameOf);

// Advice: the evidence line, the strength ladder and the line on opponents.
INSTANTIATE_TEST_SUITE_P(
    Advice, EvaluationRun,
    ::testing::Values(
        RunCase{"FourAndAHalfGames",
                {"4.5", "2", "0", "0"},
                {"You've won 44% of your games.",
                 "You are at between 40 and 46 elo weaker than your opponent.", notEnoughGames}},
        RunCase{"FiveGamesNoLineOnOpponents",
                {"5", "5", "0", "0"},
                {"You've won 100% of your games.",
                 "You are at least 735 elo stronger than your opponent.", playMoreGames}},
        RunCase{"FiveAndAHalfGames",
                {"5.5", "5.5", "0", "0"},
                {"You've won 100% of your games.",
                 "You are at least 735 elo stronger than your opponent.", playMoreGames,
                 playStronger}},
        RunCase{"TwentyGamesUnknownOpponent",
                {"20", "10", "0", "0"},
                {"You've won 50% of your games.", "You and your opponent are evenly matched."}},
        RunCase{"OpponentAbove2900",
                {"20", "10", "0", "2901"},
                {"You've won 50% of your games.",
                 "Your rating is about the same as your opponent's.",
                 "Are you sure about your opponents rating?"}},
        RunCase{"Opponent2900",
                {"20", "10", "0", "2900"},
                {"You've won 50% of your games.",
                 "Your rating is about the same as your opponent's.",
                 "Could you be our new world champion?"}},
        RunCase{"Estimate2800",
                {"20", "10", "0", "2800"},
                {"You've won 50% of your games.",
                 "Your rating is about the same as your opponent's.",
                 "You play at Grandmaster strength!"}},
        RunCase{"Estimate2301",
                {"20", "10", "0", "2301"},
                {"You've won 50% of your games.",
                 "Your rating is about the same as your opponent's.",
                 "You play at International Master strength!"}},
        RunCase{"Estimate1801",
                {"20", "10", "0", "1801"},
                {"You've won 50% of your games.",
                 "Your rating is about the same as your opponent's.",
                 "You're a strong club player!"}},
        RunCase{"Estimate1800",
                {"20", "10", "0", "1800"},
                {"You've won 50% of your games.",
                 "Your rating is about the same as your opponent's.",
                 "You can get far with more practise."}},
        RunCase{"Estimate1001",
                {"20", "10", "0", "1001"},
                {"You've won 50% of your games.",
                 "Your rating is about the same as your opponent's.",
                 "You could do with a lot more practise."}},
        RunCase{"Estimate1000",
                {"20", "10", "0", "1000"},
                {"You've won 50% of your games.",
                 "Your rating is about the same as your opponent's.",
                 "The most important thing is to enjoy chess!"}},
        RunCase{"DrawsCountHalf",
                {"20", "8", "4", "1500"},
                {"You've won 50% of your games.",
                 "Your rating is about the same as your opponent's.",
                 "You could do with more practise."}},
        RunCase{"LosingAllGivesNoEstimate",
                {"20", "0", "0", "2000"},
                {"You've won 0% of your games.", "Your rating is at most 1265 elo.",
                 "The most important thing is to enjoy chess!", chooseEvenOpponents}},
        RunCase{"NinetyPerCent",
                {"20", "18", "0", "0"},
                {"You've won 90% of your games.",
                 "You are at between 358 and 374 elo stronger than your opponent.", playStronger}},
        RunCase{"ElevenPerCent",
                {"100", "11", "0", "0"},
                {"You've won 11% of your games.",
                 "You are at between 345 and 357 elo weaker than your opponent."}}),
    nameOf);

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
        void AddResult(const std::string& line) override {
            // Records the line before the throw below, so the line that triggers the failure
            // counts among those that stay.
            RecordingWindow::AddResult(line);
            // This press normally gives three lines, so failing at the second interrupts the run
            // halfway through its output.
            if (results.size() == 2) {
                // A handler for std::exception would let an int through, so the test passes only
                // if runEvaluation catches everything.
                throw 42; // not even a std::exception
            }
        }
    };
    FailingWindow window("20", "12", "4", "1800");
    runEvaluation(window, DiffTable{}, '.');
    EXPECT_EQ(window.messages, Lines{invalidValues});
    // The handler must not clear the results. Together with the empty snapshot expected for bad
    // numbers, this means that the fields are read and the score is worked out before the first
    // line is appended.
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
