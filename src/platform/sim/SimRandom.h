#pragma once

#include "platform/RandomSource.h"

#include <cstdint>
#include <random>

// The same numbers for the same seed with every standard library: std::mt19937's output is fixed by
// the standard, the distributions are not, so the reduction to a range is done here.
class SimRandom : public RandomSource {
public:
    static constexpr std::uint32_t defaultSeed = 20240501;

    explicit SimRandom(std::uint32_t seed = defaultSeed)
        : engine_(seed) {}

    int Range(int minInclusive, int maxExclusive) override;

private:
    std::mt19937 engine_;
};
