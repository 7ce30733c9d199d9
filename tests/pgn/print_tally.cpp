// Prints the tally of every player of a PGN file, one line each, tab
// separated: name, games, played, won, drawn, opponents' rating, unfinished,
// not played out, other variant. The cross-check against an independent
// reader and the reading benchmark run the reader through it.
//   pgn_print_tally FILE

#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include "pgn/collection.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: pgn_print_tally FILE\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << velmora::pgn::unreadableMessage(argv[1]) << '\n';
        return 1;
    }
    try {
        velmora::pgn::CollectionReader reader;
        std::vector<char> buffer(1 << 20);
        while (file) {
            file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            reader.read({buffer.data(), static_cast<std::size_t>(file.gcount())});
        }
        if (file.bad()) {
            std::cerr << velmora::pgn::unreadableMessage(argv[1]) << '\n';
            return 1;
        }
        const velmora::pgn::Collection collection = reader.finish();
        for (const auto& p : collection.players)
            std::cout << p.name << '\t' << p.games << '\t' << p.played << '\t' << p.won << '\t'
                      << p.drawn << '\t' << p.opponentRating() << '\t' << p.unfinished << '\t'
                      << p.notPlayedOut << '\t' << p.otherVariant << '\n';
    } catch (const velmora::pgn::ReadError& error) {
        std::cerr << velmora::pgn::problemMessage(error.problem(), argv[1]) << '\n';
        return 1;
    }
    return 0;
}
