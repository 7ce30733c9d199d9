// The games reader on a collection of many distinct players: how long the
// reading and its end take, the peak memory against what the finished table
// needs, and how long the chooser's filter takes for a keystroke.
//   pgn_players FILE [RUNS]
// FILE is read RUNS times (default 5) in pieces of 1 MiB; the figures are the
// medians. bench/pgn_players.sh makes FILE and runs this.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "pgn/collection.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Built for the page's module (pgn_players_in_module.sh), the peak is the
// module's memory, which grows as the reader asks for more and never shrinks.
double peakMebibytes() {
#ifdef __EMSCRIPTEN__
    return static_cast<double>(__builtin_wasm_memory_size(0)) * 65536 / 1048576;
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
#endif
}

// The memory the finished table needs: every listed player's tally with its
// name, and the forms the chooser matches against with their starts.
double tableBytes(const velmora::pgn::Collection& collection) {
    double bytes =
        static_cast<double>(collection.players.size() * sizeof(velmora::pgn::PlayerTally));
    for (const auto& player : collection.players)
        if (player.name.capacity() > std::string().capacity())
            bytes += static_cast<double>(player.name.capacity() + 1);
    bytes += static_cast<double>(collection.matchKeys.size() +
                                 collection.matchKeyStarts.size() * sizeof(std::size_t));
    return bytes;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: pgn_players FILE [RUNS]\n", stderr);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::vector<std::string> typed{"a", "mü", "be", "berg, ana 1", "zz"};

    std::vector<double> reading, ending;
    std::vector<std::vector<double>> keystrokes(typed.size());
    std::vector<std::size_t> matches(typed.size());
    double table = 0;
    double peak = 0;
    std::size_t players = 0;
    for (int run = 0; run < runs; ++run) {
        std::ifstream file(argv[1], std::ios::binary);
        std::vector<char> buffer(1 << 20);
        velmora::pgn::CollectionReader reader;
        const Clock::time_point start = Clock::now();
        while (file) {
            file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            reader.read({buffer.data(), static_cast<std::size_t>(file.gcount())});
        }
        reading.push_back(secondsSince(start));
        const Clock::time_point end = Clock::now();
        const velmora::pgn::Collection collection = reader.finish();
        ending.push_back(secondsSince(end));
        table = tableBytes(collection);
        players = collection.players.size();
        for (std::size_t i = 0; i < typed.size(); ++i) {
            const Clock::time_point keystroke = Clock::now();
            matches[i] = velmora::pgn::playersMatching(collection, typed[i]).size();
            keystrokes[i].push_back(secondsSince(keystroke));
        }
        // One reading's peak: in the page's module the later runs' would add
        // what the first left scattered, which a module's memory keeps.
        if (run == 0)
            peak = peakMebibytes();
    }

    std::printf("%zu players listed; medians of %d runs\n", players, runs);
    std::printf("reading:        %6.3f s\n", median(reading));
    std::printf("end of reading: %6.3f s\n", median(ending));
    std::printf("table:          %6.1f MiB (%.0f bytes a player)\n", table / 1048576,
                table / static_cast<double>(players));
    std::printf("peak memory:    %6.1f MiB (%.2f times the table)\n", peak, peak * 1048576 / table);
    for (std::size_t i = 0; i < typed.size(); ++i)
        std::printf("filter \"%s\": %7.2f ms, %zu players\n", typed[i].c_str(),
                    median(keystrokes[i]) * 1000, matches[i]);
    return 0;
}
