// Hills.cpp: rolling hills in layers fading into the haze, with fields and trees on the near ones.
#include <cmath>
#include <vector>

#include "art/Noise.h"
#include "art/Sky.h"
#include "art/Styles.h"

namespace art {

namespace {

struct HillsLook {
    SkyLook sky;
    Rgb far, near, tree;
};

const HillsLook kLooks[] = {
    // Spring morning.
    {{Hex(0x6fa8dc), Hex(0xf4e6c4), Hex(0xfff1c0), Hex(0xfffbe8), 0.28f, -0.22f, 0.07f, false, 0.6f, Hex(0xffffff)},
     Hex(0x9cc59a),
     Hex(0x3f7d3a),
     Hex(0x24502a)},
    // Summer noon.
    {{Hex(0x2f7fd6), Hex(0xbfe3f7), Hex(0xfff8d8), Hex(0xffffff), -0.25f, -0.3f, 0.06f, false, 0.8f, Hex(0xffffff)},
     Hex(0xa7cf6a),
     Hex(0x4e8f2a),
     Hex(0x2c5a1c)},
    // Autumn afternoon.
    {{Hex(0x7f9fc4), Hex(0xf7d9a8), Hex(0xffc873), Hex(0xfff0c8), 0.22f, -0.12f, 0.075f, false, 0.5f, Hex(0xfff1dc)},
     Hex(0xd9a55e),
     Hex(0x9a4a1c),
     Hex(0x5b2812)},
    // Pink sunset.
    {{Hex(0x4b3c7a), Hex(0xf6a27a), Hex(0xffb36b), Hex(0xfff0b0), -0.05f, 0.02f, 0.09f, false, 0.55f, Hex(0xf7b0a0)},
     Hex(0xb67a8c),
     Hex(0x4a2850),
     Hex(0x2a1632)},
    // Lavender dusk.
    {{Hex(0x2b2d5c), Hex(0xc9a7d8), Hex(0xe7c2e8), Hex(0xfbeefa), 0.3f, -0.05f, 0.05f, true, 0.3f, Hex(0xd8c0e6)},
     Hex(0x8f7fb8),
     Hex(0x2e2a5a),
     Hex(0x1b1838)},
    // Winter.
    {{Hex(0x8fb4d8), Hex(0xeaf2f7), Hex(0xfff6e6), Hex(0xffffff), -0.28f, -0.18f, 0.065f, false, 0.45f, Hex(0xffffff)},
     Hex(0xd4e2ee),
     Hex(0x8ea9bf),
     Hex(0x2f4a52)},
};

}  // namespace

void PaintHills(Canvas& canvas, int variant, uint32_t seed) {
    const HillsLook& look = kLooks[variant % std::size(kLooks)];
    constexpr int kLayers = 6;
    float bases[kLayers];
    for (int i = 0; i < kLayers; ++i) bases[i] = 0.50f + 0.42f * std::pow(float(i) / (kLayers - 1), 1.15f);
    auto ridgeOf = [&](int i, float x) {
        float depth = float(i) / (kLayers - 1), freq = 1.4f + 1.2f * (1 - depth);
        float n = Fbm1(x * freq + 7.3f * float(i), seed + 31U * uint32_t(i), 4);
        return bases[i] - (0.10f + 0.06f * depth) * (n - 0.35f) * 1.6f;
    };
    // The crests depend only on the column: work them out once per column, not once per pixel.
    std::vector<float> crests(size_t(canvas.Width()) * kLayers);
    for (int x = 0; x < canvas.Width(); ++x) {
        for (int i = 0; i < kLayers; ++i) crests[size_t(x) * kLayers + size_t(i)] = ridgeOf(i, canvas.ColumnX(x));
    }
    canvas.Shade([&](const Pixel& p) {
        // The nearest hill that covers this pixel completely hides the sky and everything behind it, so
        // painting starts there (trees stand above their own hill, so only nearer ones can show).
        const float* ridges = &crests[size_t(p.column) * kLayers];
        int first = 0;
        for (int i = 0; i < kLayers; ++i) {
            if (p.v - ridges[i] > p.sizeV) first = i;
        }
        bool covered = p.v - ridges[first] > p.sizeV;
        // One wobble serves the furrows of every hill: they never overlap, so nobody sees it repeat.
        float wobble = Fbm(p.x * 2, p.v * 2, seed + 5, 2) * 4.0f;
        Rgb c = covered ? Rgb{} : Sky(p, look.sky, seed);
        for (int i = covered ? first : 0; i < kLayers; ++i) {
            float depth = float(i) / (kLayers - 1);  // 0 far .. 1 near
            float ridge = ridges[i];
            Rgb ground = Mix(look.far, look.near, depth);
            // Haze: the far layers take the colour of the horizon.
            ground = Mix(ground, look.sky.horizon, 0.55f * (1 - depth) * (1 - depth));
            float below = p.v - ridge;
            // Rim light at the crest, darker lower down: each layer reads as a rounded hill; and the side
            // towards the sun is brighter.
            ground = ground * (1.06f - (0.1f + 0.18f * depth) * Smooth(0.0f, 0.3f, below));
            ground = ground * (0.88f + 0.24f * SunSide(p, look.sky));
            if (depth > 0.3f) {
                // Ploughed fields: curved stripes following the hill.
                float stripe = std::sin((below * 38.0f + wobble) * (1.0f + depth));
                ground = ground * (1.0f + 0.035f * depth * stripe);
            }
            float cover = Cover(-below, p.sizeV);
            if (depth > 0.45f && (i > first || !covered)) {
                // A row of trees along the crest: rounded crowns on short trunks, one per cell at most.
                float cell = 0.055f * (0.6f + depth);
                float gx = p.x / cell;
                int ix = int(std::floor(gx));
                for (int dx = -1; dx <= 1; ++dx) {
                    uint32_t h = Hash(ix + dx, i, seed);
                    if (Hash01(h) > 0.6f) continue;
                    float tx = (float(ix + dx) + 0.5f + 0.6f * (Hash01(Hash(h)) - 0.5f)) * cell;
                    float tr = cell * (0.28f + 0.16f * Hash01(Hash(h + 1)));
                    if (std::fabs(p.x - tx) > tr + 2 * p.size) continue;  // the crown is the widest part
                    float groundAt = ridgeOf(i, tx);
                    float cy = (groundAt - 0.5f) * p.tall - tr * 1.6f;  // crown centre, centred units
                    float py = p.y;
                    float d = std::hypot(p.x - tx, (py - cy) * 0.85f) - tr;
                    float trunk = std::max(std::fabs(p.x - tx) - tr * 0.14f, std::fabs(py - (cy + tr * 1.2f)) - tr);
                    Rgb leaf = Mix(look.tree, ground, 0.25f) * (1.0f + 0.25f * Clamp01((tx - p.x) / tr));
                    c = Over(c, look.tree * 0.8f, Cover(trunk, p.size));
                    c = Over(c, leaf, Cover(d, p.size));
                }
            }
            c = Over(c, ground, cover);
        }
        return c;
    });
}

}  // namespace art
