/*
 * Checks that the rows cover rating differences from 0 upward in adjoining bands, then pins eight
 * sampled rows and the lower end of the last one.
 */
#include <gtest/gtest.h>

#include "estimate/diff_table.h"

namespace velmora {
namespace {

TEST(DiffTable, BandsTileTheDifferencesWithoutGaps) {
    const DiffTable table;
    EXPECT_EQ(table[0].minDiff, 0);
    // Stops one short of the open-ended row because the body reads row k + 1; row 20 ending at 153
    // forces row 21 to start at 154.
    for (std::size_t k = 0; k < DiffTable::openEndRow; ++k) {
        EXPECT_EQ(table[k].maxDiff, table[k + 1].minDiff - 1) << "row " << k;
        EXPECT_LT(table[k].minDiff, table[k + 1].minDiff) << "row " << k;
    }
}

TEST(DiffTable, KnownRows) {
    const DiffTable table;
    struct Row {
        std::size_t k;
        std::int32_t minDiff, maxDiff;
    };
    for (const Row& row :
         {Row{0, 0, 3}, Row{1, 4, 10}, Row{16, 114, 121}, Row{20, 146, 153}, Row{21, 154, 162},
          Row{30, 236, 245}, Row{40, 358, 374}, Row{49, 620, 734}}) {
        EXPECT_EQ(table[row.k].minDiff, row.minDiff) << "row " << row.k;
        EXPECT_EQ(table[row.k].maxDiff, row.maxDiff) << "row " << row.k;
    }
    EXPECT_EQ(table[DiffTable::openEndRow].minDiff, 735);
}

} // namespace
} // namespace velmora
