#include "estimate/evaluation.h"

#include <array>
#include <stdexcept>

#include "estimate/advice.h"
#include "estimate/conversions.h"
#include "estimate/score.h"
#include "estimate/verdict.h"

namespace velmora {

namespace {

constexpr std::array<Field, 4> fieldsInReadingOrder = {Field::Games, Field::Won, Field::Draw,
                                                       Field::Opponent};

class ScoreOutOfRange : public std::out_of_range {
public:
    ScoreOutOfRange() : std::out_of_range("score outside 0..100 per cent") {}
};

float readCount(WindowOperations& window, Field field, char decimalSeparator) {
    // Converted to extended first, then rounded again on the way into single.
    return storeAsSingle(StrToFloat(window.ReadField(field), decimalSeparator));
}

// The run proper; any exception it throws ends it with the message box.
void evaluate(WindowOperations& window, const DiffTable& diffTable, char decimalSeparator) {
    for (Field field : fieldsInReadingOrder) {
        if (window.ReadField(field).empty()) {
            window.WriteField(field, "0");
        }
    }
    window.ClearResults();

    // Only the exact text "0" means "no games"; "00" or "0.0" divide by zero below.
    if (window.ReadField(Field::Games) == "0") {
        window.AddResult({ResultKind::NoGames});
        return;
    }

    RunValues run;
    run.games = readCount(window, Field::Games, decimalSeparator);
    const float won = readCount(window, Field::Won, decimalSeparator);
    const float draws = readCount(window, Field::Draw, decimalSeparator);
    run.opponent = StrToInt(window.ReadField(Field::Opponent));
    run.percent = scorePercent(won, draws, run.games);

    if (moreResultsThanGames(won, draws, run.games)) {
        window.AddResult({ResultKind::Fishy});
    } else {
        // Only negative counts get here with a score outside 0..100; there is no
        // band for it, so it is answered as invalid values.
        if (run.percent < 0 || run.percent > 100) {
            throw ScoreOutOfRange();
        }
        window.AddResult({ResultKind::ScorePercent, {run.percent, 0}});
        Verdict verdict = verdictFor(diffTable, run.opponent, run.percent);
        window.AddResult(verdict.line);
        run.estimate = verdict.estimate;
    }
    appendAdvice(window, run);
}

} // namespace

void runEvaluation(WindowOperations& window, const DiffTable& diffTable, char decimalSeparator) {
    // Every rounding is the library's, never the floating-point unit's, so the
    // caller's floating-point mode neither changes the lines nor is changed.
    bool failed = false;
    try {
        evaluate(window, diffTable, decimalSeparator);
    } catch (...) {
        // Whatever went wrong, the user is asked for valid values; the
        // exception's own text means nothing to them.
        failed = true;
    }
    // Shown outside the handler, so that the box's own modal loop runs with no
    // exception in flight.
    if (failed) {
        window.ShowMessage({ResultKind::InvalidValues});
    }
}

} // namespace velmora
