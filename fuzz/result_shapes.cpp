#include "result_shapes.h"

#include <regex>

namespace velmora::fuzzing {

namespace {

// Written out independently of the logic's own texts, so that a changed word
// there shows up here.
const std::string number = "(0|-?[1-9][0-9]*)";
const std::string difference = "(0|[1-9][0-9]*)";
const std::string side = "(stronger|weaker)";

const std::string noGames = "You need to play at least one game!";
const std::string fishy = "Please make sure about the values entered, I smell something fishy!";
// Only the fishy path can show a score outside 0..100, and it shows none.
const std::string percentage = "You've won (100|[1-9]?[0-9])% of your games\\.";

const std::string verdict =
    "(Your rating is at least " + number + " elo\\." + "|Your rating is at most " + number +
    " elo\\." + "|Your rating is between " + number + " and " + number + " elo\\." +
    "|Your rating is about the same as your opponent's\\." + "|You are at least 735 elo " + side +
    " than your opponent\\." + "|You are at between " + difference + " and " + difference +
    " elo " + side + " than your opponent\\." + "|You and your opponent are evenly matched\\.)";

const std::string evidenceOrStrength = "(Not enough games for a meaningful comparison\\."
                                       "|You need to play more games for a good elo estimate\\."
                                       "|A few more games wouldn't hurt!"
                                       "|Are you sure about your opponents rating\\?"
                                       "|Could you be our new world champion\\?"
                                       "|You play at Grandmaster strength!"
                                       "|You play at International Master strength!"
                                       "|You are good!"
                                       "|You're a strong club player!"
                                       "|You can get far with more practise\\."
                                       "|You could do with more practise\\."
                                       "|You could do with a lot more practise\\."
                                       "|The most important thing is to enjoy chess!)";

const std::string choiceOfOpponents =
    "(Maybe you should choose an opponent that's more evenly matched to yourself\\.\\.\\."
    "|Why don't you play against stronger opposition\\?)";

} // namespace

bool isResultShape(const std::vector<std::string>& lines) {
    static const std::regex shape(noGames + "|(" + fishy + "|" + percentage + "\n" + verdict +
                                  ")(\n" + evidenceOrStrength + ")?(\n" + choiceOfOpponents + ")?");
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line of its own can hold no line break; one that did could fake two.
        if (lines[i].find('\n') != std::string::npos) {
            return false;
        }
        if (i > 0) {
            joined.push_back('\n');
        }
        joined += lines[i];
    }
    return std::regex_match(joined, shape);
}

} // namespace velmora::fuzzing
