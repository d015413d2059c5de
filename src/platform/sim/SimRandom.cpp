#include "platform/sim/SimRandom.h"

#include <limits>

int SimRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Draws above the last whole multiple of span are redrawn, so every value is equally likely.
    constexpr std::uint64_t outcomes = std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1;
    const auto limit = outcomes - outcomes % span;
    std::uint64_t draw = engine_();
    while (draw >= limit)
        draw = engine_();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}
