// What the reader says to the player: the fields' texts, the lines about what
// was read, and the messages for a file that gives nothing to count.

#include <string>

#include "pgn/collection.h"

namespace velmora::pgn {
namespace {

std::string counted(std::uint64_t count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

} // namespace

FieldTexts fieldTextsOf(const PlayerTally& player) {
    return {std::to_string(player.played), std::to_string(player.won), std::to_string(player.drawn),
            std::to_string(player.opponentRating())};
}

std::vector<std::string> readingSummary(const PlayerTally& player, std::string_view fileName) {
    std::vector<std::string> lines;
    lines.push_back(counted(player.played, "game", "games") + " of " + player.name + " read from " +
                    std::string(fileName) + ".");
    if (player.leftOut() == 0)
        return lines;
    std::string why;
    const auto add = [&why](std::uint64_t count, const std::string& text) {
        if (count == 0)
            return;
        why += why.empty() ? ": " : ", ";
        why += text;
    };
    add(player.unfinished, std::to_string(player.unfinished) + " unfinished");
    add(player.notPlayedOut, std::to_string(player.notPlayedOut) + " not played out");
    add(player.otherVariant,
        counted(player.otherVariant, "of another variant", "of other variants"));
    lines.push_back(std::to_string(player.leftOut()) + " left out" + why + ".");
    return lines;
}

std::string problemMessage(ReadProblem problem, std::string_view fileName) {
    const std::string file(fileName);
    switch (problem) {
    case ReadProblem::Empty:
        return file + " is empty.";
    case ReadProblem::NotPgn:
        return file + " holds no chess games in PGN.";
    case ReadProblem::NoFinishedGame:
        return file + " holds no finished game.";
    case ReadProblem::TooLarge:
        return file + " holds more games than can be counted.";
    }
    return unreadableMessage(fileName);
}

std::string unreadableMessage(std::string_view fileName) {
    return std::string(fileName) + " cannot be read.";
}

} // namespace velmora::pgn
