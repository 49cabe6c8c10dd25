// Random.cpp: a Mersenne twister behind the shared generator.
#include "engine/Random.h"

#include <random>

namespace eng {

namespace {
// Built on first use and shared by all draws, so each draw shifts the results of later ones;
// unseeded runs repeat the same sequence.
std::mt19937& Generator() {
    static std::mt19937 generator{5489u};
    return generator;
}
}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Equal or reversed bounds return without advancing the generator.
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> dist(minInclusive, maxInclusive);
    return dist(Generator());
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace eng
