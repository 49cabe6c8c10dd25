// Night.cpp: night skies: stars, the moon, the milky way or an aurora over dark hills with firs and a lake.
#include <cmath>

#include "art/Noise.h"
#include "art/Shapes.h"
#include "art/Sky.h"
#include "art/Styles.h"

namespace art {

namespace {

struct NightLook {
    SkyLook sky;
    float aurora;    // strength of the green-violet curtains
    float milkyWay;  // strength of the diagonal band of faint stars
    Rgb auroraLow, auroraHigh;
    Rgb land;
    bool lake;
};

const NightLook kLooks[] = {
    // Northern lights over a lake.
    {{Hex(0x050a1e), Hex(0x143a4a), Hex(0x304060), Hex(0xf0f0e0), 0.3f, -0.34f, 0.035f, true, 0, {}, 0.6f},
     1.0f,
     0.0f,
     Hex(0x30ff90),
     Hex(0x8050ff),
     Hex(0x060c14),
     true},
    // The milky way over the desert.
    {{Hex(0x0a0820), Hex(0x6a4a70), Hex(0x503a60), Hex(0xfff0d0), -0.35f, -0.4f, 0.02f, false, 0, {}, 1.0f},
     0.0f,
     1.0f,
     {},
     {},
     Hex(0x1a1020),
     false},
    // Crescent moon over the forest.
    {{Hex(0x0b1840), Hex(0x3a5a8a), Hex(0x7090c0), Hex(0xfff8e0), -0.2f, -0.22f, 0.07f, true, 0.3f, Hex(0x5a6a90),
      0.45f},
     0.0f,
     0.3f,
     {},
     {},
     Hex(0x081420),
     false},
    // Violet aurora over the snow.
    {{Hex(0x0a0624), Hex(0x2a2050), Hex(0x504080), Hex(0xf0e8ff), 0.32f, -0.38f, 0.03f, true, 0, {}, 0.7f},
     0.8f,
     0.3f,
     Hex(0xff60c0),
     Hex(0x60a0ff),
     Hex(0x1a1838),
     true},
    // Blue hour with a rising moon.
    {{Hex(0x143070), Hex(0xe8a0a0), Hex(0xf0b0a0), Hex(0xfff0d0), 0.05f, 0.02f, 0.09f, true, 0.35f, Hex(0x8a8ab0),
      0.3f},
     0.0f,
     0.0f,
     {},
     {},
     Hex(0x141a40),
     true},
};

Rgb SkyLayer(const Pixel& p, const NightLook& look, uint32_t seed) {
    Rgb c = Sky(p, look.sky, seed);
    if (look.milkyWay > 0) {
        // A band across the sky, dust lanes of noise inside it, and many more faint stars within.
        float across = (p.x * 0.6f + p.y * 0.8f + 0.05f) / (0.14f + 0.05f * Fbm(p.x * 2, p.y * 2, seed + 8, 3));
        float band = std::exp(-across * across) * look.milkyWay;
        float dust = Fbm(p.x * 8.0f, p.y * 8.0f, seed + 9, 5);
        Rgb glow = Mix(Hex(0x6a5a9a), Hex(0xffe0c0), Smooth(0.3f, 0.9f, band));
        c = c + glow * (band * (0.25f + 0.45f * Smooth(0.35f, 0.7f, dust)));
        c = c + Rgb{1, 1, 1} * (Stars(p, band * 1.6f, seed + 13) * 0.7f);
    }
    if (look.aurora > 0) {
        // Curtains: a wavy line across the sky with rays hanging down from it, brightest at the bottom edge.
        float line = -0.15f + 0.1f * std::sin(p.x * 4.5f + 1.0f) + 0.05f * (Fbm1(p.x * 3.0f, seed + 21, 3) - 0.5f);
        float height = p.y - line;  // positive below the line
        float rays = 0.55f + 0.45f * Fbm(p.x * 30.0f, p.y * 1.5f, seed + 22, 3);
        float curtain = Smooth(-0.28f, 0.0f, -height) * Smooth(0.05f, -0.005f, height);
        Rgb colour = Mix(look.auroraLow, look.auroraHigh, Smooth(0.0f, -0.25f, height));
        c = c + colour * (curtain * curtain * rays * 0.8f * look.aurora);
    }
    return c;
}

// Over a lake the land is a narrow far shore, so that the water can mirror the sky. The far ridge always rises
// above this line, so below it the land hides the sky entirely.
float LandBase(const NightLook& look) { return look.lake ? 0.53f : 0.6f; }

// The sky with the land in front of it; the sky is only worked out where it can show.
Rgb Land(const Pixel& p, const NightLook& look, uint32_t seed) {
    float base = LandBase(look);
    Rgb c = p.v < base + 2 * p.sizeV ? SkyLayer(p, look, seed) : Rgb{};
    // Two dark ridges with firs on the nearer one.
    // Without a lake, low dunes or fields roll towards us, each with a rim of sky light on its crest.
    int layers = look.lake ? 2 : 4;
    for (int i = 0; i < layers; ++i) {
        float step = i < 2 ? 0.05f : 0.11f;
        float roll = Fbm1(p.x * (1.5f + float(i)), seed + 40 + uint32_t(i), 4);
        float ridge = base + step * float(i) - (0.07f + 0.03f * float(i)) * roll;
        Rgb tone = Mix(look.land, look.sky.horizon, i == 0 ? 0.45f : 0.2f + 0.06f * float(i));
        tone = tone * (0.7f + 0.6f * SunSide(p, look.sky));  // moonlight from one side
        if (i >= 1) {
            float rim = 1 - Smooth(0.0f, 0.06f, p.v - ridge);
            float lit = 0.4f * rim + 0.15f * Fbm(p.x * 5, p.v * 12, seed + 43 + uint32_t(i), 3);
            tone = Mix(tone, look.sky.horizon, lit);
        }
        if (i == 1) {
            float cell = 0.05f;
            int ix = int(std::floor(p.x / cell));
            for (int dx = -2; dx <= 2; ++dx) {
                uint32_t h = Hash(ix + dx, 9, seed);
                if (Hash01(h) > 0.6f) continue;
                float tx = (float(ix + dx) + Hash01(Hash(h))) * cell;
                float height = 0.06f + 0.07f * Hash01(Hash(h + 1));
                if (std::fabs(p.x - tx) > height * 0.4f + 2 * p.size) continue;  // wider than any fir
                float foot = base + 0.05f - 0.07f * Fbm1(tx * 2.5f, seed + 41, 4) + 0.02f;
                float d = SdPine(p.x - tx, p.y - (foot - 0.5f) * p.tall, height);
                c = Over(c, tone, Cover(d, p.size));
            }
        }
        c = Over(c, tone, Cover(ridge - p.v, p.sizeV));
    }
    return c;
}

}  // namespace

void PaintNight(Canvas& canvas, int variant, uint32_t seed) {
    const NightLook& look = kLooks[variant % std::size(kLooks)];
    const float water = 0.63f;
    canvas.Shade([&](const Pixel& p) {
        if (!look.lake || p.v < water) {
            return Land(p, look, seed);
        }
        float depth = (p.v - water) / (1 - water);
        float ripple = (Fbm(p.x * 4.0f, p.v * 80.0f / (0.3f + depth), seed + 77, 3) - 0.5f) * 0.025f * (0.3f + depth);
        Pixel mirror = p;
        mirror.v = 2 * water - p.v;
        mirror.y = (mirror.v - 0.5f) * p.tall;
        mirror.x = p.x + ripple;
        Rgb c = Land(mirror, look, seed) * (0.85f - 0.25f * depth);
        // The moon's path on the water, glittering in the ripples.
        float width = 0.03f + 0.2f * depth;
        float path = std::exp(-std::pow((p.x - look.sky.discX) / width, 2.0f));
        float glitter = Smooth(0.5f, 0.7f, Fbm(p.x * 12.0f, p.v * 160.0f / (0.3f + depth), seed + 78, 3));
        return c + look.sky.disc * (path * (0.15f + 0.5f * glitter) * 0.6f);
    });
}

}  // namespace art
