#pragma once

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};
