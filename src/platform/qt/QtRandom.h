#pragma once

#include "platform/RandomSource.h"

#include <QRandomGenerator>

// The system's random numbers, seeded by Qt from the operating system.
class QtRandom : public RandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive)
            return minInclusive;
        return QRandomGenerator::global()->bounded(minInclusive, maxExclusive);
    }
};
