// Sea.cpp: the open sea under a sky, islands with palms on the horizon, and the sun's path on the water.
#include <cmath>

#include "art/Noise.h"
#include "art/Shapes.h"
#include "art/Sky.h"
#include "art/Styles.h"

namespace art {

namespace {

struct SeaLook {
    SkyLook sky;
    Rgb deep, shallow, island, sand;
};

const SeaLook kLooks[] = {
    // Tropical day.
    {{Hex(0x1f78d1), Hex(0xbfeaf5), Hex(0xfff6d0), Hex(0xffffff), 0.26f, -0.32f, 0.055f, false, 0.55f, Hex(0xffffff)},
     Hex(0x0a5a8a),
     Hex(0x3cc0c8),
     Hex(0x2d7a3a),
     Hex(0xf0dca0)},
    // Golden sunset.
    {{Hex(0x3a2a6a), Hex(0xff9a50), Hex(0xffb050), Hex(0xfff0a0), -0.1f, -0.02f, 0.08f, false, 0.5f, Hex(0xff9f80)},
     Hex(0x2a2050),
     Hex(0xd0704a),
     Hex(0x2a1830),
     Hex(0x6a3a40)},
    // Moonlit bay.
    {{Hex(0x070d2a), Hex(0x2a4a7a), Hex(0x6080c0), Hex(0xf4f0dc), 0.2f, -0.2f, 0.06f, true, 0.25f, Hex(0x6a7aa0), 0.5f},
     Hex(0x040a20),
     Hex(0x1a3a6a),
     Hex(0x0a1020),
     Hex(0x2a3450)},
    // Emerald morning.
    {{Hex(0x6ab0c8), Hex(0xf0f0d8), Hex(0xfff0c0), Hex(0xfffbe8), -0.24f, -0.1f, 0.07f, false, 0.35f, Hex(0xffffff)},
     Hex(0x0a5a5a),
     Hex(0x5ad0a8),
     Hex(0x1a5a3a),
     Hex(0xe8d8a8)},
    // Pastel evening.
    {{Hex(0x8a8ad0), Hex(0xf8c8d0), Hex(0xffd0d8), Hex(0xfff4f0), 0.05f, -0.05f, 0.075f, false, 0.45f, Hex(0xffe0ea)},
     Hex(0x5a5a9a),
     Hex(0xe0a8c0),
     Hex(0x4a3a6a),
     Hex(0xe8c0c0)},
};

const float kHorizon = 0.56f;

Rgb Islands(const Pixel& p, const SeaLook& look, uint32_t seed, Rgb c) {
    // Two or three islands: low domes standing on the horizon, each with a palm or two.
    Rng rng(seed);
    int count = 2 + rng.Int(0, 2);
    float hy = (kHorizon - 0.5f) * p.tall;
    for (int i = 0; i < count; ++i) {
        float cx = -0.42f + 0.84f * (float(i) + rng.Range(0.2f, 0.8f)) / float(count);
        float w = rng.Range(0.07f, 0.16f), h = rng.Range(0.025f, 0.06f);
        float dx = (p.x - cx) / w;
        float top = hy - h * std::max(0.0f, 1 - dx * dx) * (0.85f + 0.3f * Fbm1(p.x * 30, seed + uint32_t(i), 2));
        float d = std::max(top - p.y, p.y - hy);
        Rgb land = look.island * (0.85f + 0.3f * Fbm(p.x * 40, p.y * 40, seed + 5, 3));
        land = Mix(land, look.sand, Smooth(hy - 0.008f, hy - 0.002f, p.y));
        c = Over(c, land, Cover(d, p.size));
        // A palm: a curved trunk and a crown of drooping fronds.
        float lean = rng.Range(-0.5f, 0.5f), ph = h + rng.Range(0.05f, 0.09f);
        float bx = cx + rng.Range(-0.3f, 0.3f) * w, by = hy - h * 0.7f;
        float t = Clamp01((by - p.y) / ph);
        float trunkX = bx + lean * ph * t * t * 0.6f;
        float trunk = std::max(std::fabs(p.x - trunkX) - 0.004f * (1.2f - t * 0.5f), std::max(p.y - by, by - ph - p.y));
        float tx = bx + lean * ph * 0.6f, ty = by - ph;
        // Fronds: arcs from the crown that rise a little and droop at their tips, thinning as they go. Only
        // pixels near the crown need them.
        float frond = 1e9f, reach = ph * 0.55f;
        if (std::fabs(p.x - tx) < reach + 0.01f && std::fabs(p.y - ty - reach * 0.2f) < reach * 0.7f) {
            for (int f = 0; f < 8; ++f) {
                float a = kPi * (0.04f + 0.92f * float(f) / 7.0f);
                float length = reach * (f % 2 ? 0.75f : 1.0f);
                float dx = std::cos(a), lift = std::sin(a) * 0.5f;
                float px = tx, py = ty;
                for (int k = 1; k <= 5; ++k) {
                    float u = float(k) / 5.0f;
                    float qx = tx + dx * length * u, qy = ty - lift * length * u + 0.55f * length * u * u;
                    frond = std::min(frond, SdSegment(p.x, p.y, px, py, qx, qy, 0.0055f * (1.1f - 0.8f * u)));
                    px = qx, py = qy;
                }
            }
            // Coconuts under the crown.
            for (int k = -1; k <= 1; k += 2) {
                frond = std::min(frond, SdCircle(p.x - tx - 0.006f * float(k), p.y - ty - 0.008f, 0.0055f));
            }
        }
        Rgb palm = look.island * 0.6f;
        c = Over(c, palm, Cover(std::min(trunk, frond), p.size));
    }
    return c;
}

}  // namespace

void PaintSea(Canvas& canvas, int variant, uint32_t seed) {
    const SeaLook& look = kLooks[variant % std::size(kLooks)];
    SkyLook sky = look.sky;
    sky.horizonV = kHorizon;
    canvas.Shade([&](const Pixel& p) {
        if (p.v < kHorizon) return Islands(p, look, seed, Sky(p, sky, seed));
        // Water: deep towards the horizon, shallow and clearer in front; waves are horizontal streaks
        // that grow with nearness.
        float near = (p.v - kHorizon) / (1 - kHorizon);
        float scale = 1.0f / (0.05f + near);
        float wave = Fbm(p.x * 6.0f * scale, p.v * 120.0f * scale * 0.25f, seed + 41, 4);
        Rgb water = Mix(Mix(look.deep, sky.horizon, 0.35f), look.shallow, std::pow(near, 0.8f));
        water = water * (0.88f + 0.24f * wave) * (0.85f + 0.3f * SunSide(p, sky));
        // The sun's path: glitter in a widening column below the disc.
        float width = 0.03f + 0.25f * near;
        float path = std::exp(-std::pow((p.x - sky.discX) / width, 2.0f));
        float glitter = Smooth(0.55f, 0.75f, wave) * path + 0.35f * path * (1 - near);
        water = water + sky.glow * (glitter * 0.7f);
        // Foam at the shore along the bottom.
        float shore = 0.93f + 0.025f * std::sin(p.x * 9.0f + 2.0f) + 0.01f * Fbm1(p.x * 20, seed, 3);
        Rgb sand = look.sand * (0.9f + 0.15f * Fbm(p.x * 60, p.v * 60, seed + 2, 2));
        water = Over(water, Rgb{1, 1, 1} * 0.95f, Cover(std::fabs(p.v - shore + 0.006f) - 0.004f, p.sizeV) * 0.8f);
        return Over(water, sand, Cover(shore - p.v, p.sizeV));
    });
}

}  // namespace art
