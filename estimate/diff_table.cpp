#include "estimate/diff_table.h"

namespace velmora {

namespace {

// The least rating difference of each band, rows 0 to 50.
constexpr std::array<std::int32_t, DiffTable::rowCount> bandStarts = {
    0,   4,   11,  18,  26,  33,  40,  47,  54,  62,  69,  77,  84,  92,  99,  107, 114,
    122, 130, 138, 146, 154, 163, 171, 180, 189, 198, 207, 216, 226, 236, 246, 257, 268,
    279, 291, 303, 316, 329, 345, 358, 375, 392, 412, 433, 457, 485, 518, 560, 620, 735};

} // namespace

DiffTable::DiffTable() : rows_{} {
    for (std::size_t k = 0; k < rowCount; ++k) {
        rows_[k].minDiff = bandStarts[k];
    }
    // The bands tile the differences: each ends just before the next begins.
    for (std::size_t k = 0; k < openEndRow; ++k) {
        rows_[k].maxDiff = rows_[k + 1].minDiff - 1;
    }
}

} // namespace velmora
