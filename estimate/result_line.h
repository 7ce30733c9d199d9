#pragma once

// What one run of the rating logic found, as facts: each line of the results
// area, and the one message, is a kind with up to two numbers. The front ends
// word them in their language (the catalogs' texts are result_texts.h);
// english_lines.h writes them in English for the tools outside the window.

#include <array>
#include <cstdint>

namespace velmora {

// In the order of result_texts.h; the page's module hands these values over
// as they are.
enum class ResultKind : std::int32_t {
    NoGames,
    Fishy,
    ScorePercent,    // the score in whole per cent
    RatingAtLeast,   // the lowest rating
    RatingAtMost,    // the highest rating
    RatingBetween,   // the lowest and the highest rating
    RatingAboutSame, // the opponents' own
    StrongerAtLeast, // the smallest difference
    WeakerAtLeast,   // the smallest difference
    StrongerBetween, // the smallest and the largest difference
    WeakerBetween,   // the smallest and the largest difference
    EvenlyMatched,
    NotEnoughGames,
    NeedMoreGames,
    FewMoreGames,
    SureAboutOpponentsRating,
    WorldChampion,
    Grandmaster,
    InternationalMaster,
    Good,
    StrongClubPlayer,
    FarWithPractise,
    MorePractise,
    LotMorePractise,
    EnjoyChess,
    ChooseEvenlyMatched,
    PlayStronger,
    InvalidValues, // the message box's
};

inline constexpr std::size_t resultKindCount = std::size_t(ResultKind::InvalidValues) + 1;

struct ResultLine {
    ResultKind kind;
    // The line's numbers in the order its text names them; unused ones are 0.
    std::array<std::int32_t, 2> numbers{};

    friend bool operator==(const ResultLine&, const ResultLine&) = default;
};

} // namespace velmora
