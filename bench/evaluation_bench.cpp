// Throughput of one evaluation run through the recording window, on the three
// roads a press can take, and the cost of very long field texts and of the
// hardest decimal conversions.

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <array>
#include <string>

#include "estimate/evaluation.h"
#include "recording_window.h"

namespace {

using velmora::DiffTable;
using velmora::testing::RecordingWindow;

// Each iteration is one press: the window starts from the typed texts, as a
// real press does, so the copies of the texts are part of what is measured.
void runPresses(benchmark::State& state, const std::array<std::string, 4>& typed) {
    const DiffTable diffTable;
    RecordingWindow window;
    for (auto _ : state) {
        window.fields = typed;
        window.messages.clear();
        velmora::runEvaluation(window, diffTable, '.');
        benchmark::DoNotOptimize(window.results.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void TypicalPress(benchmark::State& state) {
    runPresses(state, {"20", "12", "4", "1800"});
}
BENCHMARK(TypicalPress);

void InvalidValuesMessage(benchmark::State& state) {
    runPresses(state, {"20", "twelve", "4", "1800"});
}
BENCHMARK(InvalidValuesMessage);

void FishyValues(benchmark::State& state) {
    runPresses(state, {"10", "8", "4", "0"});
}
BENCHMARK(FishyValues);

// A mebibyte of text in one field: digits that are read to the end (and then
// rejected at the last byte), digits that make a valid count, and blanks.
const std::string mebibyteOfDigits(1 << 20, '7');

void MebibyteRejectedAtItsEnd(benchmark::State& state) {
    runPresses(state, {"20", mebibyteOfDigits + "x", "4", "1800"});
}
BENCHMARK(MebibyteRejectedAtItsEnd)->Unit(benchmark::kMillisecond);

void MebibyteCount(benchmark::State& state) {
    runPresses(state, {"0." + mebibyteOfDigits + "e3", "12", "4", "1800"});
}
BENCHMARK(MebibyteCount)->Unit(benchmark::kMillisecond);

void MebibyteRating(benchmark::State& state) {
    runPresses(state, {"20", "12", "4", std::string(1 << 20, '0') + "1800"});
}
BENCHMARK(MebibyteRating)->Unit(benchmark::kMillisecond);

void MebibyteOfBlanks(benchmark::State& state) {
    runPresses(state, {"20", "12", std::string(1 << 20, ' ') + "4", "1800"});
}
BENCHMARK(MebibyteOfBlanks)->Unit(benchmark::kMillisecond);

// An exact tie between two extended values, 1 + 2^-64, followed by a mebibyte
// of zeros and a last non-zero digit that decides the rounding.
void MebibyteTieDecidedAtItsEnd(benchmark::State& state) {
    runPresses(state, {"20",
                       "1.0000000000000000000542101086242752217003726400434970855712890625" +
                           std::string(1 << 20, '0') + "1",
                       "4", "1800"});
}
BENCHMARK(MebibyteTieDecidedAtItsEnd)->Unit(benchmark::kMillisecond);

// Half the smallest extended denormal, 2^-16446, written out exactly: 11,496
// digits of 5^16446 times 10^-16446. It ties to zero, which a correctly
// rounding conversion must find out by looking at every digit.
void ElevenThousandDigitTieAtTheBottom(benchmark::State& state) {
    mpz_t power;
    mpz_init(power);
    mpz_ui_pow_ui(power, 5, 16446);
    std::string digits(mpz_sizeinbase(power, 10) + 2, '\0');
    mpz_get_str(digits.data(), 10, power);
    digits.resize(digits.find('\0'));
    mpz_clear(power);
    runPresses(state, {"20", digits + "e-16446", "4", "1800"});
}
BENCHMARK(ElevenThousandDigitTieAtTheBottom)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
