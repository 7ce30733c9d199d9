#include "estimate/advice.h"

#include <array>

#include "estimate/single_order.h"

namespace velmora {

namespace {

struct StrengthStep {
    std::int32_t above; // the line applies to estimates strictly above this
    const char* line;
};

constexpr std::array<StrengthStep, 8> strengthLadder = {{
    {2800, "Could you be our new world champion?"},
    {2500, "You play at Grandmaster strength!"},
    {2300, "You play at International Master strength!"},
    {2000, "You are good!"},
    {1800, "You're a strong club player!"},
    {1500, "You can get far with more practise."},
    {1300, "You could do with more practise."},
    {1000, "You could do with a lot more practise."},
}};

// The strength ladder is only climbed on enough games against a known rating.
// Counts are compared on their bits (single_order.h), which leaves the
// floating-point unit untouched.
const char* evidenceOrStrengthLine(const RunValues& run) {
    if (isLess(run.games, 5.0f)) {
        return "Not enough games for a meaningful comparison.";
    }
    if (isLess(run.games, 10.0f)) {
        return "You need to play more games for a good elo estimate.";
    }
    if (isLess(run.games, 20.0f)) {
        return "A few more games wouldn't hurt!";
    }
    if (run.opponent == 0) {
        return nullptr;
    }
    if (run.opponent > 2900) {
        return "Are you sure about your opponents rating?";
    }
    for (const StrengthStep& step : strengthLadder) {
        if (run.estimate > step.above) {
            return step.line;
        }
    }
    return "The most important thing is to enjoy chess!";
}

const char* choiceOfOpponentsLine(const RunValues& run) {
    if (!isLess(5.0f, run.games)) {
        return nullptr;
    }
    if (run.percent <= 10) {
        return "Maybe you should choose an opponent that's more evenly matched to yourself...";
    }
    if (run.percent >= 90) {
        return "Why don't you play against stronger opposition?";
    }
    return nullptr;
}

} // namespace

void appendAdvice(WindowOperations& window, const RunValues& run) {
    if (const char* line = evidenceOrStrengthLine(run)) {
        window.AddResult(line);
    }
    if (const char* line = choiceOfOpponentsLine(run)) {
        window.AddResult(line);
    }
}

} // namespace velmora
