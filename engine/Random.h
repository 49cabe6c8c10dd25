// Random.h: the one shared random generator; the hosts seed it so that runs repeat.
#pragma once

#include <cstdint>

namespace eng {

class Random {
public:
    static void Seed(std::uint32_t seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A number in [0, 1].
    static float Value();
};

}  // namespace eng
