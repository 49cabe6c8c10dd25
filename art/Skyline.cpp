// Skyline.cpp: a city at the water's edge: three rows of buildings fading with distance, lit windows at
// night, roofs, spires and domes, and the city mirrored in the river in front.
#include <cmath>

#include "art/Noise.h"
#include "art/Shapes.h"
#include "art/Sky.h"
#include "art/Styles.h"

namespace art {

namespace {

struct SkylineLook {
    SkyLook sky;
    Rgb far, near, window;
    float lit;  // share of windows lit
};

const SkylineLook kLooks[] = {
    // Sunset over the towers.
    {{Hex(0x2a1b5a), Hex(0xff9a5a), Hex(0xff8a40), Hex(0xfff0b0), 0.18f, -0.02f, 0.09f, false, 0.45f, Hex(0xff9a8a)},
     Hex(0xa05a7a),
     Hex(0x2a1a3a),
     Hex(0xffd080),
     0.25f},
    // Night in the city.
    {{Hex(0x060a24), Hex(0x2a3a7a), Hex(0x5060a0), Hex(0xf8f4e0), -0.28f, -0.32f, 0.05f, true, 0.2f, Hex(0x40507a),
      0.5f},
     Hex(0x2a3460),
     Hex(0x0c1024),
     Hex(0xffd870),
     0.55f},
    // A bright morning.
    {{Hex(0x4a9ae0), Hex(0xd8eef8), Hex(0xfff6d8), Hex(0xffffff), -0.3f, -0.3f, 0.06f, false, 0.6f, Hex(0xffffff)},
     Hex(0xa8c0d8),
     Hex(0x4a5a78),
     Hex(0xd8ecff),
     0.6f},
    // Pastel dusk.
    {{Hex(0x7a70c0), Hex(0xffc0b0), Hex(0xffb0c0), Hex(0xfff0e8), 0.0f, 0.0f, 0.08f, false, 0.4f, Hex(0xffd0e0)},
     Hex(0xc090b8),
     Hex(0x4a3a6a),
     Hex(0xffe8a0),
     0.35f},
    // Winter evening with snow on the roofs.
    {{Hex(0x1a2a50), Hex(0x8aa0c8), Hex(0xa0b0e0), Hex(0xfff8e8), 0.25f, -0.3f, 0.05f, true, 0.3f, Hex(0x8090b0),
      0.35f},
     Hex(0x6a7aa0),
     Hex(0x1a2238),
     Hex(0xffc860),
     0.5f},
};

const float kWater = 0.72f;

// The city without the river: rows of buildings from far to near.
Rgb City(const Pixel& p, const SkylineLook& look, int variant, uint32_t seed) {
    // The buildings are gathered first, far to near; the sky is only worked out if none of them covers the
    // pixel entirely.
    struct Layer {
        Rgb tone;
        float cover;
    };
    Layer layers[9];
    int count = 0, solid = -1;
    for (int row = 0; row < 3; ++row) {
        float depth = float(row) / 2;
        float cell = 0.07f - 0.015f * depth;
        float base = (kWater - 0.5f) * p.tall;
        float gx = p.x / cell;
        int ix = int(std::floor(gx));
        Rgb wall = Mix(look.far, look.near, depth);
        wall = Mix(wall, look.sky.horizon, 0.35f * (1 - depth));
        for (int dx = -1; dx <= 1; ++dx) {
            uint32_t h = Hash(ix + dx, row, seed);
            float width = cell * (0.55f + 0.4f * Hash01(h));
            float cx = (float(ix + dx) + 0.5f) * cell + (Hash01(Hash(h + 1)) - 0.5f) * (cell - width);
            // Taller towers towards the middle of the picture, lower houses at the sides.
            float centre = std::exp(-cx * cx * 6.0f);
            float height = (0.08f + 0.3f * Hash01(Hash(h + 2)) * (0.4f + 0.6f * centre)) * (1.1f - 0.35f * depth);
            float top = base - height;
            float lx = p.x - cx, ly = p.y;
            float body = std::max(std::fabs(lx) - width * 0.5f, std::max(top - ly, ly - base));
            int roof = int(Hash(h + 3) % 4);
            float extra = 1e9f;
            if (roof == 1) extra = SdSegment(lx, ly, 0, top, 0, top - height * 0.3f, 0.0012f + 0.001f * depth);
            if (roof == 2) extra = SdCircle(lx, ly - top, width * 0.38f);
            if (roof == 3) {
                float roofLine = top - width * 0.4f + std::fabs(lx) * 0.9f;
                extra = std::max(roofLine - ly, std::max(std::fabs(lx) - width * 0.5f, ly - top - 0.001f));
            }
            float d = std::min(body, extra);
            if (d > 2 * p.size) continue;
            // Shading: the side facing the sun lighter.
            float sunSide = (look.sky.discX > 0 ? lx : -lx) / (width * 0.5f);
            Rgb tone = wall * (0.9f + 0.15f * Smooth(-0.2f, 0.6f, sunSide));
            // Windows in a grid on the body; some lit.
            float wx = lx / (width * 0.5f), wy = (ly - top) / 0.014f;
            if (body < 0 && std::fabs(wx) < 0.8f && wy > 0.8f) {
                float fx = Fract((wx + 0.8f) * 3.0f), fy = Fract(wy);
                int cellX = int(std::floor((wx + 0.8f) * 3.0f)), cellY = int(std::floor(wy));
                bool on = Hash01(Hash(cellX, cellY, h)) < look.lit;
                float inside = Smooth(0.12f, 0.2f, std::min(fx, 1 - fx)) * Smooth(0.2f, 0.3f, std::min(fy, 1 - fy));
                Rgb glass = on ? look.window * (0.8f + 0.3f * Hash01(Hash(cellY, cellX, h))) : tone * 0.8f;
                tone = Mix(tone, Mix(glass, tone, 0.3f * (1 - depth)), inside);
            }
            if (variant == 4 && roof != 1) {
                // Snow on the roofs.
                float roofTop = roof == 3 ? top - (width * 0.4f - std::fabs(lx) * 0.9f) : top;
                float snow = Smooth(0.006f, 0.002f, ly - roofTop);
                tone = Mix(tone, Hex(0xe8f0ff), snow * (roof == 2 ? 0 : 1));
            }
            float cover = Cover(d, p.size);
            if (cover >= 1) solid = count;
            layers[count++] = {tone, cover};
        }
    }
    Rgb c = solid < 0 ? Sky(p, look.sky, seed) : Rgb{};
    for (int i = std::max(solid, 0); i < count; ++i) c = Over(c, layers[i].tone, layers[i].cover);
    return c;
}

}  // namespace

void PaintSkyline(Canvas& canvas, int variant, uint32_t seed) {
    const SkylineLook& look = kLooks[variant % std::size(kLooks)];
    canvas.Shade([&](const Pixel& p) {
        if (p.v < kWater) return City(p, look, variant, seed);
        // The river: the city mirrored, broken by ripples; the embankment a dark line.
        float depth = (p.v - kWater) / (1 - kWater);
        float ripple = (Fbm(p.x * 3.0f, p.v * 40.0f / (0.3f + depth), seed + 7, 3) - 0.5f) * 0.018f * (0.3f + depth);
        Pixel mirror = p;
        mirror.v = 2 * kWater - p.v;
        mirror.y = (mirror.v - 0.5f) * p.tall;
        mirror.x = p.x + ripple;
        Rgb c = City(mirror, look, variant, seed) * (0.72f - 0.12f * depth) + look.sky.top * 0.1f;
        return Over(c, look.near * 0.7f, Cover(p.v - kWater - 0.006f, p.sizeV));
    });
}

}  // namespace art
