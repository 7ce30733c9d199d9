// One typical evaluation, linked against the logic's sources alone.
#include <vector>

#include "recording_window.h"

int main() {
    velmora::testing::RecordingWindow window("20", "12", "4", "1800");
    const velmora::DiffTable diffTable;
    velmora::runEvaluation(window, diffTable, '.');
    const std::vector<std::string> expected = {"You've won 70% of your games.",
                                               "Your rating is between 1946 and 1953 elo.",
                                               "You're a strong club player!"};
    return window.results == expected && window.messages.empty() ? 0 : 1;
}
