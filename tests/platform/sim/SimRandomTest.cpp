/*
 * Draws runs of numbers from the simulated random source and checks three promises: a seed fixes
 * the sequence, results lie from the minimum up to but not including the maximum, and a range
 * without values gives the minimum. Draw collects consecutive results, so each call moves the
 * generator on and a later Draw continues the sequence.
 */
#include "platform/sim/SimRandom.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <vector>

namespace {

std::vector<int> Draw(SimRandom& random, int count, int minInclusive, int maxExclusive) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.Range(minInclusive, maxExclusive));
    return values;
}

} // namespace

TEST(SimRandom, SameSeedGivesTheSameNumbersOnEveryStandardLibrary) {
    // mt19937 seeded with 5489 starts 3499211612, 581869302, 3890346734, 3586334585, 545404204.
    SimRandom random(5489);
    // The results are the generator's outputs modulo 10: 3499211612 gives 2 and 3586334585 gives
    // 5.
    EXPECT_EQ(Draw(random, 5, 0, 10), (std::vector<int>{2, 2, 4, 5, 4}));

    SimRandom first;
    SimRandom second;
    EXPECT_EQ(Draw(first, 50, 0, 1000), Draw(second, 50, 0, 1000));
    SimRandom other(7);
    EXPECT_NE(Draw(other, 50, 0, 1000), Draw(second, 50, 0, 1000));
}

TEST(SimRandom, StaysInsideTheHalfOpenRangeAndReachesBothEnds) {
    SimRandom random;
    struct Bounds {
        int minInclusive;
        int maxExclusive;
    };
    for (const auto [minInclusive, maxExclusive] : {Bounds{0, 4}, Bounds{-3, 2}, Bounds{7, 8}}) {
        const auto values = Draw(random, 200, minInclusive, maxExclusive);
        const std::set<int> seen(values.begin(), values.end());
        EXPECT_EQ(*seen.begin(), minInclusive);
        EXPECT_EQ(*seen.rbegin(), maxExclusive - 1);
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(maxExclusive - minInclusive));
    }
    const int lowest = std::numeric_limits<int>::min();
    const int highest = std::numeric_limits<int>::max();
    // This span is 4294967295, more than an int can hold, so a plain int subtraction inside Range
    // would overflow.
    for (const int value : Draw(random, 200, lowest, highest))
        EXPECT_LT(value, highest);
}

TEST(SimRandom, EmptyOrInvertedRangeGivesTheMinimum) {
    SimRandom random;
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, -5), 5);
}
