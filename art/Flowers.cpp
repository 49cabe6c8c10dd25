// Flowers.cpp: flowers on a soft, out-of-focus background: daisies, sunflowers, poppies, tulips and blossom,
// several sizes, each on its stem, the near ones large and the far ones small and softer.
#include <cmath>

#include "art/Noise.h"
#include "art/Shapes.h"
#include "art/Styles.h"

namespace art {

namespace {

struct FlowerLook {
    Rgb backTop, backBottom, bokeh;
    Rgb petal, petalTip, heart, stem;
    int petals;
    float petalWidth;  // 0..1 of the gap between petals that a petal fills
    float notch;       // depth of a notch at the tip (blossom)
    bool cup;          // tulips: a closed cup instead of an open flower
};

const FlowerLook kLooks[] = {
    // Daisies in the morning.
    {Hex(0x9fd0e8), Hex(0x3a7a3a), Hex(0xeaf6ff), Hex(0xffffff), Hex(0xf0f0ff), Hex(0xf6c21a), Hex(0x3a7a2a), 18, 0.7f,
     0.0f, false},
    // Sunflowers against the sky.
    {Hex(0x3a8ad0), Hex(0x8ac0e0), Hex(0xffffff), Hex(0xffc61a), Hex(0xff9a00), Hex(0x5a3210), Hex(0x3a6a1a), 22, 0.75f,
     0.0f, false},
    // Poppies in a field.
    {Hex(0xf0e0b0), Hex(0x6a8a3a), Hex(0xfff4d0), Hex(0xe8281a), Hex(0xb01010), Hex(0x1a1010), Hex(0x4a6a2a), 5, 0.98f,
     0.0f, false},
    // Tulips.
    {Hex(0xf8e0f0), Hex(0x5aa05a), Hex(0xffffff), Hex(0xff5a8a), Hex(0xc02a5a), Hex(0xffd040), Hex(0x3a8a3a), 3, 0.9f,
     0.0f, true},
    // Cherry blossom at dusk.
    {Hex(0x4a4a8a), Hex(0xe0a0b0), Hex(0xffe0f0), Hex(0xffd0e0), Hex(0xff8ab0), Hex(0xc02050), Hex(0x5a3a3a), 5, 0.95f,
     0.18f, false},
};

struct Flower {
    float x, y, size, turn, depth;
};

// One open flower, centred on (0, 0), `size` across the petals; returns the colour over `c`.
Rgb Bloom(float x, float y, float size, float turn, const FlowerLook& look, float haze, float pixel, Rgb c) {
    float r = std::hypot(x, y) / size, a = Fract(Turns(x, y) + turn);
    float petal = Fract(a * float(look.petals)) - 0.5f;
    float across = std::fabs(petal) * 2 / look.petalWidth;  // 0 at a petal's middle, 1 at its side
    float length = 0.5f * (1 - across * across * 0.6f);
    length -= look.notch * 0.5f * Smooth(0.35f, 0.0f, std::fabs(petal));
    float d = (r - length) * size;
    if (across > 1) d = std::max(d, (across - 1) * r * size);
    Rgb colour = Mix(look.petal, look.petalTip, Smooth(0.15f, 0.55f, r)) * (0.85f + 0.2f * (1 - across));
    colour = Mix(colour, look.backTop, haze);
    c = Over(c, colour * 0.7f, Cover(d - pixel * 1.5f, pixel));
    c = Over(c, colour, Cover(d, pixel));
    // The heart: seeds in a spiral for large hearts, a plain dome otherwise.
    float heart = look.petals > 15 ? 0.17f : 0.1f;
    float seeds = 0.8f + 0.2f * std::sin(r * 90.0f + a * 2 * kPi * 7);  // a whole number of turns: no seam
    Rgb heartColour = look.heart * (0.7f + 0.4f * Clamp01(1 - r / heart)) * (look.petals > 20 ? seeds : 1.0f);
    return Over(c, Mix(heartColour, look.backTop, haze), Cover((r - heart) * size, pixel));
}

Rgb Cup(float x, float y, float size, const FlowerLook& look, float haze, float pixel, Rgb c) {
    // A tulip: a rounded cup with three pointed tops.
    float u = x / size, v = y / size;
    float top = -0.1f - 0.12f * std::fabs(std::cos(u * 9.0f));
    float body = std::max(std::hypot(u, (v + 0.05f) * 1.1f) - 0.3f, top - v);
    Rgb colour = Mix(look.petal, look.petalTip, Smooth(-0.3f, 0.3f, u)) * (0.85f + 0.25f * Smooth(0.3f, -0.2f, v));
    // A centre fold.
    colour = Mix(colour * (1 - 0.15f * Smooth(0.04f, 0.0f, std::fabs(u))), look.backTop, haze);
    c = Over(c, colour * 0.7f, Cover(body * size - pixel * 1.5f, pixel));
    return Over(c, colour, Cover(body * size, pixel));
}

}  // namespace

void PaintFlowers(Canvas& canvas, int variant, uint32_t seed) {
    const FlowerLook& look = kLooks[variant % std::size(kLooks)];
    Rng rng(seed);
    // Far flowers first; a few large ones in front, spread so that they cover the picture evenly.
    constexpr int kCount = 14;
    Flower flowers[kCount];
    for (int i = 0; i < kCount; ++i) {
        float depth = float(i) / (kCount - 1);
        float size = Mix(0.09f, 0.34f, depth * depth) * rng.Range(0.85f, 1.15f);
        float col = float((i * 5) % 7) / 6.0f;
        flowers[i] = {Mix(-0.45f, 0.45f, col) + rng.Range(-0.06f, 0.06f), Mix(-0.35f, 0.25f, rng.Unit()) + 0.1f * depth,
                      size, rng.Unit(), depth};
    }
    canvas.Shade([&](const Pixel& p) {
        // The background is lit from the upper left, so that every part of it has its own tone.
        Rgb c = Mix(look.backTop, look.backBottom, Smooth(0.0f, 1.0f, p.v)) * (1.12f - 0.3f * p.u * (1 - 0.5f * p.v));
        // Out-of-focus lights in the background.
        for (int i = 0; i < 3; ++i) {
            float cell = 0.12f + 0.07f * float(i);
            int ix = int(std::floor(p.x / cell)), iy = int(std::floor(p.y / cell));
            uint32_t h = Hash(ix, iy, seed + uint32_t(i));
            // Each light stays inside its own cell, so the cells never show.
            float bx = (float(ix) + 0.35f + 0.3f * Hash01(h)) * cell;
            float by = (float(iy) + 0.35f + 0.3f * Hash01(Hash(h))) * cell;
            float br = cell * (0.1f + 0.15f * Hash01(Hash(h + 1)));
            c = Mix(c, look.bokeh, 0.18f * Smooth(0.01f, -0.01f, std::hypot(p.x - bx, p.y - by) - br));
        }
        // Grass blades along the bottom.
        float blades = Fbm(p.x * 30, p.v * 3, seed + 5, 3);
        c = Mix(c, look.stem * (0.7f + 0.6f * blades), Smooth(0.7f, 1.0f, p.v) * 0.6f);
        float bottom = 0.5f * p.tall;
        for (const Flower& f : flowers) {
            // Nothing of a flower reaches further sideways than its petals or its leaf, nor above its petals.
            float dx = p.x - f.x, dy = p.y - f.y;
            if (std::fabs(dx) > f.size * 0.9f + 0.05f || dy < -f.size * 0.6f) continue;
            // Far flowers are hazier, as if seen through the air.
            float haze = 0.45f * (1 - f.depth);
            // The stem: a gentle curve from the flower down out of the picture, with one leaf.
            auto stemX = [&](float y) {
                return f.x + 0.04f * std::sin((y - f.y) * 6.0f + f.turn * 6) * Clamp01((y - f.y) * 3);
            };
            float stemWidth = 0.004f + 0.01f * f.size;
            float stem = std::max(std::fabs(p.x - stemX(p.y)) - stemWidth, f.y - p.y);
            stem = std::max(stem, p.y - bottom - 0.01f);
            // One leaf, a pointed oval leaning out from the stem.
            float side = f.turn > 0.5f ? 1.0f : -1.0f;
            float leafY = f.y + f.size * 0.9f + 0.05f;
            float lx = (p.x - stemX(leafY)) * side, ly = p.y - leafY;
            float ru = (lx * 0.8f - ly * 0.6f) - f.size * 0.3f, rv = lx * 0.6f + ly * 0.8f;
            float leaf = std::hypot(ru, rv * 3.0f) - f.size * 0.28f;
            Rgb stemColour = Mix(look.stem, look.backTop, haze);
            c = Over(c, stemColour, Cover(stem, p.size));
            c = Over(c, stemColour * (0.9f + 0.3f * Smooth(0.0f, 0.02f, rv)), Cover(leaf, p.size));
            if (dx * dx + dy * dy > f.size * f.size * 0.36f) continue;
            c = look.cup ? Cup(dx, dy, f.size, look, haze, p.size, c)
                         : Bloom(dx, dy, f.size, f.turn, look, haze, p.size, c);
        }
        return c;
    });
}

}  // namespace art
