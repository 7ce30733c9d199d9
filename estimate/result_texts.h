#pragma once

// The English of every result line and of the message, numbers as %1 and %2:
// the source texts of the catalogs (context "ResultLines"), which lupdate
// finds here. The window and the page translate them; english_lines.cpp sets
// the numbers into them for the tools that read English.

#include <array>
#include <string_view>

#include "estimate/result_line.h"

// Qt's marks for lupdate, as Qt defines them, where Qt is not included.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace velmora {

inline constexpr const char* resultTextsContext = "ResultLines";

inline constexpr std::array<const char*, resultKindCount> resultTexts = {
    QT_TRANSLATE_NOOP("ResultLines", "You need to play at least one game!"),
    QT_TRANSLATE_NOOP("ResultLines",
                      "Please make sure about the values entered, I smell something fishy!"),
    QT_TRANSLATE_NOOP("ResultLines", "You've won %1% of your games."),
    QT_TRANSLATE_NOOP("ResultLines", "Your rating is at least %1 elo."),
    QT_TRANSLATE_NOOP("ResultLines", "Your rating is at most %1 elo."),
    QT_TRANSLATE_NOOP("ResultLines", "Your rating is between %1 and %2 elo."),
    QT_TRANSLATE_NOOP("ResultLines", "Your rating is about the same as your opponent's."),
    QT_TRANSLATE_NOOP("ResultLines", "You are at least %1 elo stronger than your opponent."),
    QT_TRANSLATE_NOOP("ResultLines", "You are at least %1 elo weaker than your opponent."),
    QT_TRANSLATE_NOOP("ResultLines",
                      "You are at between %1 and %2 elo stronger than your opponent."),
    QT_TRANSLATE_NOOP("ResultLines", "You are at between %1 and %2 elo weaker than your opponent."),
    QT_TRANSLATE_NOOP("ResultLines", "You and your opponent are evenly matched."),
    QT_TRANSLATE_NOOP("ResultLines", "Not enough games for a meaningful comparison."),
    QT_TRANSLATE_NOOP("ResultLines", "You need to play more games for a good elo estimate."),
    QT_TRANSLATE_NOOP("ResultLines", "A few more games wouldn't hurt!"),
    QT_TRANSLATE_NOOP("ResultLines", "Are you sure about your opponents rating?"),
    QT_TRANSLATE_NOOP("ResultLines", "Could you be our new world champion?"),
    QT_TRANSLATE_NOOP("ResultLines", "You play at Grandmaster strength!"),
    QT_TRANSLATE_NOOP("ResultLines", "You play at International Master strength!"),
    QT_TRANSLATE_NOOP("ResultLines", "You are good!"),
    QT_TRANSLATE_NOOP("ResultLines", "You're a strong club player!"),
    QT_TRANSLATE_NOOP("ResultLines", "You can get far with more practise."),
    QT_TRANSLATE_NOOP("ResultLines", "You could do with more practise."),
    QT_TRANSLATE_NOOP("ResultLines", "You could do with a lot more practise."),
    QT_TRANSLATE_NOOP("ResultLines", "The most important thing is to enjoy chess!"),
    QT_TRANSLATE_NOOP("ResultLines",
                      "Maybe you should choose an opponent that's more evenly matched to "
                      "yourself..."),
    QT_TRANSLATE_NOOP("ResultLines", "Why don't you play against stronger opposition?"),
    QT_TRANSLATE_NOOP("ResultLines", "Please enter valid values!"),
};

inline constexpr const char* resultText(ResultKind kind) {
    return resultTexts[static_cast<std::size_t>(kind)];
}

// How many numbers a kind's text names: %1, and %2 where there is one.
constexpr int numbersNamed(std::string_view text) {
    return text.find("%2") != std::string_view::npos   ? 2
           : text.find("%1") != std::string_view::npos ? 1
                                                       : 0;
}

} // namespace velmora
