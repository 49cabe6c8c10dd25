// Noise.cpp: value noise on an integer lattice with quintic blending, and its fractal sums.
#include "art/Noise.h"

#include <cmath>

#include "art/Shade.h"

namespace art {

namespace {

// Hashes the lattice points around a position to fixed values and blends them with a quintic whose
// slope is zero at both ends, so neighbouring cells join smoothly. The fractal sums layer this
// noise, and no state is kept between calls.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float Noise1(float x, uint32_t seed) {
    float fx = std::floor(x);
    int ix = int(fx);
    return Mix(Hash01(Hash(ix, 0, seed)), Hash01(Hash(ix + 1, 0, seed)), Fade(x - fx));
}

}  // namespace

float Noise(float x, float y, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = Fade(x - fx), ty = Fade(y - fy);
    float a = Hash01(Hash(ix, iy, seed)), b = Hash01(Hash(ix + 1, iy, seed));
    float c = Hash01(Hash(ix, iy + 1, seed)), d = Hash01(Hash(ix + 1, iy + 1, seed));
    return Mix(Mix(a, b, tx), Mix(c, d, tx), ty);
}

float Fbm(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Shifting the seed gives each octave its own lattice values.
        sum += weight * Noise(x, y, seed + uint32_t(i) * 101U);
        total += weight;
        // A slight rotation per octave hides the lattice's axes.
        float nx = 1.6f * x + 1.2f * y, ny = -1.2f * x + 1.6f * y;
        x = nx, y = ny;
        weight *= 0.5f;
    }
    // Dividing by the weights used keeps the range: three octaves total 0.875. `octaves` must be
    // at least 1, or this is 0 / 0.
    return sum / total;
}

float Fbm1(float x, uint32_t seed, int octaves) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * Noise1(x, seed + uint32_t(i) * 131U);
        total += weight;
        // At exactly 2, whole-number x would hit lattice points in every octave.
        x *= 2.03f;
        weight *= 0.5f;
    }
    return sum / total;
}

}  // namespace art
