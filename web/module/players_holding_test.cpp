// The page's filter against the reader's own: the same players, in the same
// order, for every text, typed letter by letter (so that the search among the
// last text's players is taken too) and typed afresh.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgn/collection.h"
#include "players_holding.h"

namespace {

std::string game(const std::string& white, const std::string& black) {
    return "[White \"" + white + "\"]\n[Black \"" + black +
           "\"]\n[Result \"1-0\"]\n\n1. e4 e5 1-0\n\n";
}

velmora::pgn::Collection collectionOf(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i + 1 < names.size(); i += 2)
        text += game(names[i], names[i + 1]);
    return velmora::pgn::readCollection(text);
}

TEST(PlayersHolding, FindsWhatTheReadersFilterFinds) {
    const std::vector<std::string> names{"Müller, Jürgen",
                                         "MULLER, ANNA",
                                         "Mu\u0308ller, Zoë",
                                         "Smith,   Anna",
                                         "Ann Annan",
                                         "Straße, Ben",
                                         "STRASSE, Chloé",
                                         "Łukasiewicz, Ana",
                                         "Yılmaz, Zz",
                                         "Núñez-Ferreira, José",
                                         "Ivanova, Anna",
                                         "O'Kafor, Søren",
                                         "Berg, Ben 0007",
                                         "Dubois, 1.e4",
                                         "a",
                                         "b",
                                         "Nakamura, Annie",
                                         "Zz Top",
                                         "Ω, Σίσυφος",
                                         "Ferreira, Ana 12"};
    const velmora::pgn::Collection collection = collectionOf(names);
    velmora::web::PlayerFilter filter(collection);
    const std::vector<std::string> typed{
        "",     "a",  "an",     "ann", "anna",  "annan", "ANNA",    "n", "nn",
        "m",    "mü", "müller", "mu",  "u",     "ü",     "ss",      "ß", "straße",
        "zz",   "z",  "Zz Top", " ",   ", ",    ",",     "  anna",  "0", "00",
        "0007", "1.", "-",      "é",   "ł",     "Σ",     "σίσυφος", "x", "xyz",
        "ben",  "be", "b",      "'",   "ana 1", "ana 12"};
    for (const std::string& text : typed)
        EXPECT_EQ(filter.holding(text), velmora::pgn::playersMatching(collection, text)) << text;
    // Letter by letter, and back.
    for (const std::string word : {"annan", "müller", "strasse", "ferreira, ana 12"}) {
        for (std::size_t length = 0; length <= word.size(); ++length) {
            const std::string text = word.substr(0, length);
            EXPECT_EQ(filter.holding(text), velmora::pgn::playersMatching(collection, text))
                << text;
        }
        for (std::size_t length = word.size(); length-- > 0;) {
            const std::string text = word.substr(0, length);
            EXPECT_EQ(filter.holding(text), velmora::pgn::playersMatching(collection, text))
                << text;
        }
    }
}

} // namespace
