// Noise.h: smooth value noise and its fractal sums, the source of clouds, grain and terrain.
#pragma once

#include <cstdint>

namespace art {

// Value noise in [0, 1], smooth, with features about one unit apart.
float Noise(float x, float y, uint32_t seed);

// A sum of `octaves` layers of noise, each twice as fine and half as strong; in [0, 1].
float Fbm(float x, float y, uint32_t seed, int octaves);

// Fractal noise along a line, in [0, 1]: ridges of hills, shores, the edges of snow.
float Fbm1(float x, uint32_t seed, int octaves);

}  // namespace art
