// Termination texts as servers and programs export them, and whether the game
// counts: only an abandoned or unterminated game is left out, and the names a
// text carries never decide.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "pgn/game_rules.h"

namespace velmora::pgn {
namespace {

struct TerminationCase {
    const char* text;
    bool playedOut;
};

const TerminationCase terminationCases[] = {
    // The standard's values, in the case servers write them.
    {"normal", true},
    {"Normal", true},
    {"time forfeit", true},
    {"Time forfeit", true},
    {"rules infraction", true},
    {"adjudication", true},
    {"emergency", true},
    {"death", true},
    {"abandoned", false},
    {"Abandoned", false},
    {"unterminated", false},
    {"Unterminated", false},
    // Sentences naming the winner, and the phrase for an abandoned game.
    {"Anna won by resignation", true},
    {"Anna won on time", true},
    {"Anna won by checkmate", true},
    {"Game drawn by agreement", true},
    {"Game drawn by repetition", true},
    {"Game drawn by stalemate", true},
    {"Game drawn by insufficient material", true},
    {"Game drawn by timeout vs insufficient material", true},
    {"Game abandoned", false},
    {"Anna won - game abandoned", false},
    // Names holding the word.
    {"Abandonato won by resignation", true},
    {"abandoned_pawn won on time", true},
    {"Abandoned Knight won - game abandoned", false},
    {"", true},
};

class Termination : public testing::TestWithParam<TerminationCase> {};

TEST_P(Termination, LeavesOutOnlyGamesNotPlayedOut) {
    GameTags game;
    game.white = "Anna";
    game.black = "Ben";
    game.result = "1-0";
    game.termination = GetParam().text;
    EXPECT_EQ(judge(game).standing,
              GetParam().playedOut ? Standing::Counted : Standing::NotPlayedOut);
}

INSTANTIATE_TEST_SUITE_P(ServerTexts, Termination, testing::ValuesIn(terminationCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.text))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name.empty() ? std::string("empty")
                                                 : name + "_" + std::to_string(info.index);
                         });

} // namespace
} // namespace velmora::pgn
