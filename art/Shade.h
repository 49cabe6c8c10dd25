// Shade.h: colours, easing helpers and a deterministic hash that every generator of pictures and wood shares.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

constexpr float kPi = 3.14159265358979f;

struct Rgb {
    float r = 0, g = 0, b = 0;
    friend Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
    friend Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
    friend Rgb operator*(Rgb a, float s) { return {a.r * s, a.g * s, a.b * s}; }
    friend Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
};

// A colour written as 0xRRGGBB, the way the palettes are noted.
constexpr Rgb Hex(uint32_t v) {
    return {float((v >> 16) & 255) / 255.0f, float((v >> 8) & 255) / 255.0f, float(v & 255) / 255.0f};
}

inline float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }
inline float Smooth(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline float Fract(float x) { return x - std::floor(x); }

// Coverage of a shape from its signed distance (negative inside), anti-aliased over about one pixel.
inline float Cover(float distance, float pixel) { return Clamp01(0.5f - distance / pixel); }

// Paints `top` over `base` where a shape covers it.
inline Rgb Over(Rgb base, Rgb top, float coverage) { return Mix(base, top, coverage); }

// A smooth periodic palette a + b·cos(2π(c·t + d)), used for the fractals' escape bands.
inline Rgb Cosine(float t, Rgb a, Rgb b, Rgb c, Rgb d) {
    auto ch = [t](float a, float b, float c, float d) { return a + b * std::cos(2 * kPi * (c * t + d)); };
    return {ch(a.r, b.r, c.r, d.r), ch(a.g, b.g, c.g, d.g), ch(a.b, b.b, c.b, d.b)};
}

// Integer hashing: the same inputs give the same values on every platform, unlike the standard
// library's distributions, so pictures are identical everywhere.
inline uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
inline uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
    // One round of mixing over a linear combination is plenty for pictures, and noise calls it a lot.
    return Hash(uint32_t(x) * 0x8DA6B343U + uint32_t(y) * 0xD8163841U + seed * 0xCB1AB31FU);
}
inline float Hash01(uint32_t h) { return float(h >> 8) * (1.0f / 16777216.0f); }

// A small sequential generator for placing things (stars, buildings, seeds) from a picture's seed.
class Rng {
public:
    explicit Rng(uint32_t seed) : state(Hash(seed ^ 0xA511E9B3U)) {}
    uint32_t Next() { return state = Hash(state + 0x9E3779B9U); }
    float Unit() { return Hash01(Next()); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    int Int(int lo, int hiExclusive) { return lo + int(Next() % uint32_t(hiExclusive - lo)); }

private:
    uint32_t state;
};

}  // namespace art
