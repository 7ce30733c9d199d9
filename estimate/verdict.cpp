#include "estimate/verdict.h"

#include "estimate/conversions.h"

namespace velmora {

namespace {

std::int32_t wrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t wrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::string ratingBetween(std::int32_t low, std::int32_t high) {
    return "Your rating is between " + IntToStr(low) + " and " + IntToStr(high) + " elo.";
}

std::string differenceBetween(const DiffBand& band, const char* direction) {
    return "You are at between " + IntToStr(band.minDiff) + " and " + IntToStr(band.maxDiff) +
           " elo " + direction + " than your opponent.";
}

} // namespace

Verdict verdictFor(const DiffTable& diffTable, std::int32_t opponentRating, std::int32_t percent) {
    const std::int32_t r = opponentRating;
    const std::int32_t sureWin = diffTable[DiffTable::openEndRow].minDiff;
    const bool stronger = percent > 50;

    if (percent == 50) {
        if (r == 0) {
            return {"You and your opponent are evenly matched.", 0};
        }
        return {"Your rating is about the same as your opponent's.", r};
    }
    if (percent == 100 || percent == 0) {
        if (r == 0) {
            return {"You are at least " + IntToStr(sureWin) + " elo " +
                        (stronger ? "stronger" : "weaker") + " than your opponent.",
                    0};
        }
        if (stronger) {
            const std::int32_t atLeast = wrappingAdd(r, sureWin);
            return {"Your rating is at least " + IntToStr(atLeast) + " elo.", atLeast};
        }
        return {"Your rating is at most " + IntToStr(wrappingSubtract(r, sureWin)) + " elo.", 0};
    }

    // 51..99 reads row p - 50 as a lead, 1..49 reads row 50 - p as a deficit.
    const DiffBand& band =
        diffTable[static_cast<std::size_t>(stronger ? percent - 50 : 50 - percent)];
    if (r == 0) {
        return {differenceBetween(band, stronger ? "stronger" : "weaker"), 0};
    }
    if (stronger) {
        const std::int32_t low = wrappingAdd(r, band.minDiff);
        return {ratingBetween(low, wrappingAdd(r, band.maxDiff)), low};
    }
    const std::int32_t low = wrappingSubtract(r, band.maxDiff);
    return {ratingBetween(low, wrappingSubtract(r, band.minDiff)), low};
}

} // namespace velmora
