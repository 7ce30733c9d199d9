#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora {

// One band of rating differences: the stronger player of a pair whose ratings
// differ by minDiff..maxDiff is expected to score 50 + k per cent.
struct DiffBand {
    std::int32_t minDiff;
    std::int32_t maxDiff;
};

// The 51 bands of the Elo expected-score table, indexed by k = 0..50. Row 50 is
// the open end: a difference of its minDiff (735) or more counts as a sure win;
// its maxDiff takes no part in any result.
class DiffTable {
public:
    static constexpr std::size_t rowCount = 51;
    static constexpr std::size_t openEndRow = rowCount - 1;

    DiffTable();

    const DiffBand& operator[](std::size_t row) const { return rows_[row]; }

private:
    std::array<DiffBand, rowCount> rows_;
};

} // namespace velmora
