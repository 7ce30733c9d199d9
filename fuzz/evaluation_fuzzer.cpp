// Drives whole evaluation runs with arbitrary field texts and checks what a run
// promises whatever it is given: either the one message with nothing in the
// results area, or no message and well-formed lines; empty fields read "0"
// afterwards and no other field changes; the caller's floating-point mode
// neither leaks into the results nor is left changed.
//
// Input: the decimal separator (see FuzzInput), the caller's floating-point
// mode (see enterCallerMode), then the texts of the games, won, draws and
// opponents' rating fields.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "caller_mode.h"
#include "estimate/evaluation.h"
#include "floating_point_state.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "recording_window.h"
#include "result_shapes.h"

namespace {

using velmora::DiffTable;
using velmora::testing::currentFloatingPointState;
using velmora::testing::RecordingWindow;
using namespace velmora::fuzzing;

const std::string invalidValues = "Please enter valid values!";
const std::string noGames = "You need to play at least one game!";

std::string describe(const RecordingWindow& window) {
    std::string text;
    for (const std::string& line : window.results) {
        text += "  line: " + line + "\n";
    }
    for (const std::string& message : window.messages) {
        text += "  message: " + message + "\n";
    }
    return text;
}

void checkOutcome(const std::array<std::string, 4>& typed, const RecordingWindow& window) {
    const std::string outcome = describe(window);
    if (!window.messages.empty()) {
        require(window.messages == std::vector<std::string>{invalidValues},
                "the only message is the request for valid values, shown once", outcome);
        require(window.resultsWhenMessageShown.empty() && window.results.empty(),
                "the results area is empty when the message is shown", outcome);
    } else {
        require(isResultShape(window.results), "the lines have one of the run's shapes", outcome);
    }
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const std::string& expected = typed[i].empty() ? "0" : typed[i];
        require(window.fields[i] == expected, "empty fields become \"0\", others stay",
                "field " + std::to_string(i) + " now '" + window.fields[i] + "'");
    }
    // Only the exact text "0" in the games field means no games were played.
    const bool noGamesLine = window.results == std::vector<std::string>{noGames};
    require(noGamesLine == (window.fields[0] == "0"),
            "\"no games\" is answered exactly when the games field reads \"0\"", outcome);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const DiffTable diffTable;
    FuzzInput input(data, size);
    const char separator = input.decimalSeparator();
    const std::uint8_t callerMode = input.byte();
    std::array<std::string, 4> typed;
    for (std::string& text : typed) {
        text = input.text();
    }

    RecordingWindow reference(typed[0], typed[1], typed[2], typed[3]);
    velmora::runEvaluation(reference, diffTable, separator);
    checkOutcome(typed, reference);

    // The same press again from a caller in an unusual floating-point mode.
    RecordingWindow window(typed[0], typed[1], typed[2], typed[3]);
    enterCallerMode(callerMode);
    const auto before = currentFloatingPointState();
    velmora::runEvaluation(window, diffTable, separator);
    const auto after = currentFloatingPointState();
    leaveCallerMode();

    require(after == before, "the caller's floating-point environment is left as it was");
    require(window.results == reference.results && window.messages == reference.messages,
            "the caller's floating-point mode does not change the outcome",
            "default mode:\n" + describe(reference) + "caller's mode:\n" + describe(window));
    return 0;
}
