/*
 * Draws from QtRandom and checks that the upper end of a range is left out.
 */
#include "platform/qt/QtRandom.h"

#include <gtest/gtest.h>
#include <set>

TEST(QtRandom, StaysInItsRangeAndGivesTheLowerEndOfAnEmptyOne) {
    QtRandom random;
    std::set<int> seen;
    // Four values are possible, so 200 draws missing one of them is practically impossible.
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.Range(-2, 2));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 3), 5);
}
