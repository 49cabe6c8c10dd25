// Mountains.cpp: ranges of jagged peaks with snow, haze between them, and a lake or forest in front.
#include <cmath>
#include <vector>

#include "art/Noise.h"
#include "art/Shapes.h"
#include "art/Sky.h"
#include "art/Styles.h"

namespace art {

namespace {

struct MountainLook {
    SkyLook sky;
    Rgb far, near, snow;
    bool lake;
    Rgb front;  // the forest or the shore in front
};

const MountainLook kLooks[] = {
    // Alpine lake at midday.
    {{Hex(0x3b78c4), Hex(0xcfe6f5), Hex(0xfff3d0), Hex(0xffffff), 0.3f, -0.36f, 0.05f, false, 0.5f, Hex(0xffffff)},
     Hex(0x8aa6c8),
     Hex(0x3a4f6e),
     Hex(0xf4f8ff),
     true,
     Hex(0x1f3b2c)},
    // Sunrise over the range.
    {{Hex(0x5a4a8a), Hex(0xffb070), Hex(0xffa050), Hex(0xfff2c0), -0.12f, 0.02f, 0.085f, false, 0.35f, Hex(0xffc8a0)},
     Hex(0xc98a8a),
     Hex(0x4a2c48),
     Hex(0xffd8c0),
     false,
     Hex(0x24142a)},
    // Misty teal ridges.
    {{Hex(0x7fb3b0), Hex(0xe8f1e4), Hex(0xffffff), Hex(0xf8fff4), 0.2f, -0.2f, 0.06f, false, 0.0f, Hex(0xffffff)},
     Hex(0xa9c9c0),
     Hex(0x1f4d4a),
     Hex(0xeef6f2),
     false,
     Hex(0x0f2a28)},
    // Violet twilight with the moon.
    {{Hex(0x1a1b46), Hex(0xb887b8), Hex(0x9a88d0), Hex(0xf8f4e0), -0.25f, -0.3f, 0.055f, true, 0.2f, Hex(0xb0a0d0),
      0.35f},
     Hex(0x7a6aa8),
     Hex(0x221d44),
     Hex(0xd8d0f0),
     true,
     Hex(0x120f26)},
    // Red desert peaks in the afternoon.
    {{Hex(0x4f8fd0), Hex(0xf8dcb0), Hex(0xfff0c0), Hex(0xffffff), 0.32f, -0.28f, 0.06f, false, 0.25f, Hex(0xfff4e8)},
     Hex(0xe0a080),
     Hex(0x8a3a1e),
     Hex(0xf6d2b0),
     false,
     Hex(0x5a2410)},
    // Snowy peaks and a fir forest.
    {{Hex(0x5d8fc6), Hex(0xe2eef6), Hex(0xfff8e0), Hex(0xffffff), -0.3f, -0.34f, 0.055f, false, 0.6f, Hex(0xffffff)},
     Hex(0xb0c4d8),
     Hex(0x4a6078),
     Hex(0xffffff),
     false,
     Hex(0x1c3a30)},
};

// One range: a row of peaks, each a steep cone with a rough crest. Returns the crest height (in v) at x and
// which peak forms it, so that its two faces can be lit differently.
struct Crest {
    float v;
    float peakX, peakV;
};

Crest RangeAt(float x, float cell, float top, float spread, uint32_t seed) {
    Crest best{2, 0, 2};
    int ix = int(std::floor(x / cell));
    for (int dx = -3; dx <= 3; ++dx) {
        uint32_t h = Hash(ix + dx, 3, seed);
        float px = (float(ix + dx) + Hash01(h)) * cell;
        float pv = top + spread * Hash01(Hash(h + 1));
        float steep = 0.9f + 0.8f * Hash01(Hash(h + 2));
        float v = pv + steep * std::fabs(x - px);
        if (v < best.v) best = {v, px, pv};
    }
    best.v += 0.012f * (Fbm1(x * 40.0f, seed + 1, 3) - 0.5f);
    return best;
}

constexpr int kRanges = 4;

// The crests of all ranges above one x, far to near.
void CrestsAt(float x, uint32_t seed, Crest* crests) {
    for (int i = 0; i < kRanges; ++i) {
        float depth = float(i) / (kRanges - 1);
        crests[i] =
            RangeAt(x + 0.37f * float(i), 0.28f - 0.1f * depth, 0.2f + 0.2f * depth, 0.2f, seed + 57U * uint32_t(i));
    }
}

// The sky and the ranges at a pixel; `known` holds the crests above it when they have been worked out already.
Rgb Scene(const Pixel& p, const MountainLook& look, uint32_t seed, const Crest* known) {
    bool sunLeft = look.sky.discX < 0;
    Crest computed[kRanges];
    if (!known) CrestsAt(p.x, seed, computed);
    const Crest* crests = known ? known : computed;
    // The nearest range that covers the pixel hides the sky and the ranges behind it.
    int first = -1;
    for (int i = 0; i < kRanges; ++i) {
        if (p.v - crests[i].v > 2 * p.sizeV) first = i;
    }
    Rgb c = first < 0 ? Sky(p, look.sky, seed) : Rgb{};
    for (int i = std::max(first, 0); i < kRanges; ++i) {
        float depth = float(i) / (kRanges - 1);
        uint32_t s = seed + 57U * uint32_t(i);
        const Crest& crest = crests[i];
        float below = p.v - crest.v;
        if (below < -2 * p.sizeV) continue;
        // The face towards the sun is lit; the line between the faces wanders as it runs down the peak.
        float across = p.x + 0.37f * float(i) - crest.peakX;
        across += (p.v - crest.peakV) * 0.5f * (Fbm(p.x * 6.0f, p.v * 3.0f, s + 3, 3) - 0.5f);
        float lit = Smooth(-0.004f, 0.004f, sunLeft ? -across : across);
        Rgb rock = Mix(look.far, look.near, depth);
        float light = Mix(0.7f, 1.05f, lit) * (0.94f + 0.12f * Fbm(p.x * 9.0f, p.v * 9.0f, s, 3));
        rock = rock * light;
        float snowLine = crest.peakV + (0.1f + 0.03f * (Fbm1(p.x * 30.0f, s + 5, 3) - 0.5f)) * (1.1f - 0.5f * depth);
        float snow = Smooth(snowLine + 0.003f, snowLine - 0.003f, p.v) * Smooth(0.42f, 0.3f, crest.peakV);
        rock = Mix(rock, look.snow * Mix(0.74f, 1.02f, lit), snow);
        // Haze gathers at the feet of each range and over the far ones.
        rock = Mix(rock, look.sky.horizon, Smooth(0.05f, 0.35f, below) * 0.45f + 0.4f * (1 - depth) * (1 - depth));
        c = Over(c, rock, Cover(-below, p.sizeV));
    }
    return c;
}

Rgb Forest(const Pixel& p, const MountainLook& look, uint32_t seed, Rgb c) {
    float line = 0.8f + 0.04f * (Fbm1(p.x * 2.0f, seed + 91, 3) - 0.5f);
    float cell = 0.045f;
    int ix = int(std::floor(p.x / cell));
    for (int dx = -2; dx <= 2; ++dx) {
        uint32_t h = Hash(ix + dx, 7, seed);
        float tx = (float(ix + dx) + Hash01(h)) * cell;
        float th = 0.12f + 0.1f * Hash01(Hash(h + 3));
        float foot = (line - 0.5f) * p.tall + 0.02f * Hash01(Hash(h + 4));
        float d = SdPine(p.x - tx, p.y - foot, th);
        c = Over(c, look.front * (0.85f + 0.3f * Hash01(Hash(h + 5))), Cover(d, p.size));
    }
    // The meadow in front, lit from the sun's side, with tufts of grass, so that no part of it is flat.
    float toSun = look.sky.discX < 0 ? 1 - p.u : p.u;
    float tufts = Fbm(p.x * 14.0f, p.v * 40.0f, seed + 93, 4);
    float lit = 0.35f + 0.55f * toSun * (1 - Clamp01((p.v - line) * 4));
    Rgb meadow = Mix(look.front * 1.1f, Mix(look.front, look.far, 0.45f), lit);
    meadow = meadow * (0.85f + 0.3f * tufts);
    return Over(c, meadow, Cover(line - p.v, p.sizeV));
}

}  // namespace

void PaintMountains(Canvas& canvas, int variant, uint32_t seed) {
    const MountainLook& look = kLooks[variant % std::size(kLooks)];
    const float water = 0.74f;
    // Above the water every pixel of a column has the same crests: work them out once per column.
    std::vector<Crest> columns(size_t(canvas.Width()) * kRanges);
    for (int x = 0; x < canvas.Width(); ++x) CrestsAt(canvas.ColumnX(x), seed, &columns[size_t(x) * kRanges]);
    canvas.Shade([&](const Pixel& p) {
        const Crest* known = &columns[size_t(p.column) * kRanges];
        // The meadow's edge never drops below 0.82 of the height: under it the ranges cannot show.
        if (!look.lake) return Forest(p, look, seed, p.v < 0.83f ? Scene(p, look, seed, known) : Rgb{});
        if (p.v < water) return Scene(p, look, seed, known);
        // The lake mirrors the scene above its shore line, broken into ripples that widen towards us.
        float depth = (p.v - water) / (1 - water);
        float ripple = (Fbm(p.x * 3.0f, p.v * 90.0f / (0.3f + depth), seed + 77, 3) - 0.5f) * 0.03f * (0.3f + depth);
        Pixel mirror = p;
        mirror.v = 2 * water - p.v;
        mirror.y = (mirror.v - 0.5f) * p.tall;
        mirror.x = p.x + ripple;
        Rgb c = Scene(mirror, look, seed, nullptr) * (0.86f - 0.15f * depth) + look.sky.top * 0.1f;
        // A dark shore band with reeds where the water meets the land.
        float shore = water + 0.006f + 0.006f * Fbm1(p.x * 6.0f, seed + 9, 3);
        c = Over(c, look.front, Cover(p.v - shore, p.sizeV));
        float bottom = 0.95f + 0.03f * (Fbm1(p.x * 3.0f, seed + 10, 3) - 0.5f);
        return Over(c, look.front * 0.9f, Cover(bottom - p.v, p.sizeV));
    });
}

}  // namespace art
