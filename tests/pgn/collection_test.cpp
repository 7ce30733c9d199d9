// A collection as a whole: what it gives nothing to count for, who needs no
// choosing, the chooser's order and its filter, and how the file is decoded.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "pgn/collection.h"

namespace velmora::pgn {
namespace {

std::string game(const std::string& white, const std::string& black, const std::string& result) {
    return "[White \"" + white + "\"]\n[Black \"" + black + "\"]\n[Result \"" + result +
           "\"]\n\n1. e4 e5 " + result + "\n\n";
}

std::string randomBytes(std::size_t size) {
    std::mt19937 generator(20261216);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

struct ProblemCase {
    const char* name;
    std::string bytes;
    ReadProblem problem;
};

void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << c.name;
}

const ProblemCase problemCases[] = {
    {"no_bytes", "", ReadProblem::Empty},
    {"only_blanks", " \r\n\t\n", ReadProblem::Empty},
    {"only_a_byte_order_mark", "\xEF\xBB\xBF\n", ReadProblem::Empty},
    {"a_picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), ReadProblem::NotPgn},
    {"utf16_text", std::string("\xFF\xFE[\0W\0h\0i\0t\0e\0 \0\"\0A\0\"\0]\0", 24),
     ReadProblem::NotPgn},
    {"random_bytes", randomBytes(4096), ReadProblem::NotPgn},
    {"a_megabyte_on_one_line", std::string(1 << 20, 'x'), ReadProblem::NotPgn},
    {"prose", "Dear club,\nthe next round * starts at 1-0 o'clock [sharp].\n", ReadProblem::NotPgn},
    {"only_unfinished_games", game("Anna", "Ben", "*") + game("Ben", "Anna", "*"),
     ReadProblem::NoFinishedGame},
    {"only_unknown_players", game("?", "?", "1-0"), ReadProblem::NoFinishedGame},
    {"a_megabyte_inside_one_tag", "[White \"" + std::string(1 << 20, 'A') + "\"]\n",
     ReadProblem::NoFinishedGame},
};

class Problems : public testing::TestWithParam<ProblemCase> {};

TEST_P(Problems, AreReportedAsSuch) {
    try {
        readCollection(GetParam().bytes);
        FAIL() << "read without complaint";
    } catch (const ReadError& error) {
        EXPECT_EQ(error.problem(), GetParam().problem);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Problems, testing::ValuesIn(problemCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Collection, PlayerInEveryGameNeedsNoChoosing) {
    const Collection collection = readCollection(
        game("Anna", "Ben", "1-0") + game("Carl", "ANNA", "1/2-1/2") + game("Anna", "Dora", "*"));
    EXPECT_EQ(collection.games, 3u);
    ASSERT_TRUE(collection.playerInEveryGame.has_value());
    const PlayerTally& anna = collection.players[*collection.playerInEveryGame];
    EXPECT_EQ(anna.name, "Anna");
    EXPECT_EQ(anna.games, 3u);
    EXPECT_EQ(anna.played, 2u);
}

TEST(Collection, TwoPlayersInEveryGameAreChosenBetween) {
    const Collection collection = readCollection(game("Anna", "Ben", "1-0"));
    EXPECT_FALSE(collection.playerInEveryGame.has_value());
    EXPECT_EQ(collection.players.size(), 2u);
}

TEST(Collection, TournamentListsMostGamesFirstThenByName) {
    const Collection collection = readCollection(
        game("Dora", "Carl", "1-0") + game("Carl", "Ben", "0-1") + game("Ben", "Anna", "1/2-1/2") +
        game("Anna", "Carl", "1-0") + game("Eve", "Fay", "*"));
    EXPECT_FALSE(collection.playerInEveryGame.has_value());
    std::vector<std::string> names;
    for (const PlayerTally& player : collection.players)
        names.push_back(player.name + " " + std::to_string(player.played));
    // Eve and Fay have no finished game: nothing to choose them for.
    EXPECT_EQ(names, (std::vector<std::string>{"Carl 3", "Anna 2", "Ben 2", "Dora 1"}));
}

TEST(Collection, NamesAlikeFarIntoThemAreOrderedByName) {
    // The order is first decided on the names' first sixteen bytes, then on
    // the next sixteen among those still tied, and so on.
    const std::string alike = "Grandmaster Tournament Participant Number ";
    std::string pgn;
    for (const char* end : {"Zed", "Ann", "Ben", "An", "Anna"})
        pgn += game(alike + end, "Opponent", "1-0");
    std::vector<std::string> names;
    for (const PlayerTally& player : readCollection(pgn).players)
        names.push_back(player.name);
    // The opponent, with five games, first.
    EXPECT_EQ(names, (std::vector<std::string>{"Opponent", alike + "An", alike + "Ann",
                                               alike + "Anna", alike + "Ben", alike + "Zed"}));
}

TEST(Collection, FilterIgnoresCaseAndBlanksBeyondAscii) {
    const Collection collection = readCollection(game("Müller, Jürgen", "Straße, Ida", "1-0") +
                                                 game("Ben Ek", "Müller, Jürgen", "0-1"));
    const auto names = [&](std::string_view typed) {
        std::vector<std::string> found;
        for (const std::size_t i : playersMatching(collection, typed))
            found.push_back(collection.players[i].name);
        return found;
    };
    EXPECT_EQ(names("MÜLLER"), std::vector<std::string>{"Müller, Jürgen"});
    EXPECT_EQ(names("strasse"), std::vector<std::string>{"Straße, Ida"});
    EXPECT_EQ(names("Mu\u0308LLER"), std::vector<std::string>{"Müller, Jürgen"});
    EXPECT_EQ(names("ben   ek"), std::vector<std::string>{"Ben Ek"});
    EXPECT_EQ(names("").size(), 3u);
    EXPECT_TRUE(names("Zed").empty());
}

TEST(Collection, EachNameIsDecodedOnItsOwn) {
    // "Jos\xE9" is not UTF-8 but Windows-1252; the UTF-8 names around it stay
    // as they are, and a name written in either is one player.
    const Collection collection =
        readCollection(game("M\xC3\xBCller", "Ben", "1-0") + game("Jos\xE9", "Anna", "0-1") +
                       game("Jos\xC3\xA9", "\x80uro \x9Cuvre", "1-0"));
    std::vector<std::string> names;
    for (const PlayerTally& player : collection.players)
        names.push_back(player.name + " " + std::to_string(player.played));
    EXPECT_EQ(names,
              (std::vector<std::string>{"José 2", "Anna 1", "Ben 1", "Müller 1", "€uro œuvre 1"}));
}

TEST(Collection, GameWithoutTagsIsReadButNamesNobody) {
    const Collection collection = readCollection("1. e4 e5 1-0\n\n" + game("Anna", "Ben", "1-0") +
                                                 "1. d4 d5 *\n" + game("Carl", "Anna", "0-1"));
    EXPECT_EQ(collection.games, 4u);
    // The games without names do not keep Anna from playing in every game.
    ASSERT_TRUE(collection.playerInEveryGame.has_value());
    EXPECT_EQ(collection.players[*collection.playerInEveryGame].games, 2u);
}

} // namespace
} // namespace velmora::pgn
