#include "estimate/verdict.h"

namespace velmora {

namespace {

std::int32_t wrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t wrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

} // namespace

Verdict verdictFor(const DiffTable& diffTable, std::int32_t opponentRating, std::int32_t percent) {
    const std::int32_t r = opponentRating;
    const std::int32_t sureWin = diffTable[DiffTable::openEndRow].minDiff;
    const bool stronger = percent > 50;

    if (percent == 50) {
        if (r == 0) {
            return {{ResultKind::EvenlyMatched}, 0};
        }
        return {{ResultKind::RatingAboutSame}, r};
    }
    if (percent == 100 || percent == 0) {
        if (r == 0) {
            return {
                {stronger ? ResultKind::StrongerAtLeast : ResultKind::WeakerAtLeast, {sureWin, 0}},
                0};
        }
        if (stronger) {
            const std::int32_t atLeast = wrappingAdd(r, sureWin);
            return {{ResultKind::RatingAtLeast, {atLeast, 0}}, atLeast};
        }
        return {{ResultKind::RatingAtMost, {wrappingSubtract(r, sureWin), 0}}, 0};
    }

    // 51..99 reads row p - 50 as a lead, 1..49 reads row 50 - p as a deficit.
    const DiffBand& band =
        diffTable[static_cast<std::size_t>(stronger ? percent - 50 : 50 - percent)];
    if (r == 0) {
        return {{stronger ? ResultKind::StrongerBetween : ResultKind::WeakerBetween,
                 {band.minDiff, band.maxDiff}},
                0};
    }
    if (stronger) {
        const std::int32_t low = wrappingAdd(r, band.minDiff);
        return {{ResultKind::RatingBetween, {low, wrappingAdd(r, band.maxDiff)}}, low};
    }
    const std::int32_t low = wrappingSubtract(r, band.maxDiff);
    return {{ResultKind::RatingBetween, {low, wrappingSubtract(r, band.minDiff)}}, low};
}

} // namespace velmora
