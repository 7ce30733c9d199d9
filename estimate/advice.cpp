#include "estimate/advice.h"

#include <array>
#include <optional>

#include "estimate/single_order.h"

namespace velmora {

namespace {

struct StrengthStep {
    std::int32_t above; // the line applies to estimates strictly above this
    ResultKind line;
};

constexpr std::array<StrengthStep, 8> strengthLadder = {{
    {2800, ResultKind::WorldChampion},
    {2500, ResultKind::Grandmaster},
    {2300, ResultKind::InternationalMaster},
    {2000, ResultKind::Good},
    {1800, ResultKind::StrongClubPlayer},
    {1500, ResultKind::FarWithPractise},
    {1300, ResultKind::MorePractise},
    {1000, ResultKind::LotMorePractise},
}};

// The strength ladder is only climbed on enough games against a known rating.
// Counts are compared on their bits (single_order.h), which leaves the
// floating-point unit untouched.
std::optional<ResultKind> evidenceOrStrengthLine(const RunValues& run) {
    if (isLess(run.games, 5.0f)) {
        return ResultKind::NotEnoughGames;
    }
    if (isLess(run.games, 10.0f)) {
        return ResultKind::NeedMoreGames;
    }
    if (isLess(run.games, 20.0f)) {
        return ResultKind::FewMoreGames;
    }
    if (run.opponent == 0) {
        return std::nullopt;
    }
    if (run.opponent > 2900) {
        return ResultKind::SureAboutOpponentsRating;
    }
    for (const StrengthStep& step : strengthLadder) {
        if (run.estimate > step.above) {
            return step.line;
        }
    }
    return ResultKind::EnjoyChess;
}

std::optional<ResultKind> choiceOfOpponentsLine(const RunValues& run) {
    if (!isLess(5.0f, run.games)) {
        return std::nullopt;
    }
    if (run.percent <= 10) {
        return ResultKind::ChooseEvenlyMatched;
    }
    if (run.percent >= 90) {
        return ResultKind::PlayStronger;
    }
    return std::nullopt;
}

} // namespace

void appendAdvice(WindowOperations& window, const RunValues& run) {
    if (const auto line = evidenceOrStrengthLine(run)) {
        window.AddResult({*line});
    }
    if (const auto line = choiceOfOpponentsLine(run)) {
        window.AddResult({*line});
    }
}

} // namespace velmora
