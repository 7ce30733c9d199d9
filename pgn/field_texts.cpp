// The fields' texts for a chosen player, and the problems of the reader as the
// front ends name them.

#include <string>

#include "pgn/collection.h"

namespace velmora::pgn {

FieldTexts fieldTextsOf(const PlayerTally& player) {
    return {std::to_string(player.played), std::to_string(player.won), std::to_string(player.drawn),
            std::to_string(player.opponentRating())};
}

GamesProblem problemOf(ReadProblem problem) {
    switch (problem) {
    case ReadProblem::Empty:
        return GamesProblem::Empty;
    case ReadProblem::NotPgn:
        return GamesProblem::NotPgn;
    case ReadProblem::NoFinishedGame:
        return GamesProblem::NoFinishedGame;
    case ReadProblem::TooLarge:
        return GamesProblem::TooLarge;
    }
    return GamesProblem::Unreadable;
}

} // namespace velmora::pgn
