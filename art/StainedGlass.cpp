// StainedGlass.cpp: a motif (a rose window, a sunrise, a tree, …) set in glass: Voronoi cells take the motif's
// colour at their centre, glow a little inside and are held by dark lead lines.
#include <cmath>

#include "art/Noise.h"
#include "art/Shapes.h"
#include "art/Styles.h"

namespace art {

namespace {

// The motifs, in centred units; each returns the colour of the glass at a point.
Rgb RoseWindow(float x, float y) {
    float r = std::hypot(x, y), a = Turns(x, y);
    if (r < 0.07f) return Hex(0xf2c230);
    if (r < 0.22f) {
        float petal = std::fabs(Fract(a * 8) - 0.5f);
        return petal < 0.25f ? Hex(0xc81e3a) : Hex(0x2a4fb0);
    }
    if (r < 0.3f) return Fract(a * 16) < 0.5f ? Hex(0xf0a020) : Hex(0x208a50);
    if (r < 0.44f) {
        float petal = std::fabs(Fract(a * 12 + 0.5f) - 0.5f) * 2;
        return petal < (r - 0.3f) * 5 ? Hex(0x1a2a80) : Hex(0x7a1aa0);
    }
    return Mix(Hex(0x184060), Hex(0x3a7a9a), Clamp01(0.5f + y));
}

Rgb Sunrise(float x, float y) {
    if (y < 0.12f) {
        float r = std::hypot(x, y - 0.12f);
        if (r < 0.2f) return Hex(0xffd040);
        float ray = Fract(Turns(x, y - 0.12f) * 14);
        return ray < 0.5f ? Mix(Hex(0xff8a20), Hex(0xf0c050), r * 1.5f) : Mix(Hex(0xe0402a), Hex(0xf07a3a), r * 1.5f);
    }
    float wave = std::sin(x * 14 + y * 3) * 0.02f;
    float band = Fract((y + wave) * 9);
    return band < 0.5f ? Hex(0x1a5ab0) : Hex(0x2a8ad0);
}

Rgb TreeOfLife(float x, float y) {
    float ground = 0.33f + 0.04f * std::sin(x * 5);
    if (y > ground) return Fract(x * 6) < 0.5f ? Hex(0x3a8a2a) : Hex(0x5aaa30);
    float crown = std::hypot(x, (y + 0.08f) * 1.15f);
    if (crown < 0.3f) {
        float ring = Fract(crown * 10);
        return ring < 0.5f ? Hex(0x2a9a40) : Hex(0x8ac830);
    }
    if (std::fabs(x) < 0.05f + 0.1f * Clamp01((y - 0.1f) * 4)) return Hex(0x7a4a20);
    float sky = Fract(Turns(x, y + 0.08f) * 10);
    return sky < 0.5f ? Hex(0x4a9ad8) : Hex(0x8ac8f0);
}

Rgb Tulip(float x, float y) {
    float cup = std::hypot(x, (y + 0.08f) * 1.2f);
    if (cup < 0.2f && y > -0.22f) {
        float petals = Fract((x / (0.22f + y * 0.4f)) * 1.5f + 0.5f);
        return petals < 0.5f ? Hex(0xd02040) : Hex(0xf05060);
    }
    // Stem and leaves.
    if (std::fabs(x + 0.02f * std::sin(y * 8)) < 0.025f && y > 0.0f) return Hex(0x2a8a30);
    float leaf = std::fabs(std::fabs(x) - 0.15f - (y - 0.3f) * 0.6f);
    if (y > 0.1f && leaf < 0.05f) return Hex(0x4aaa3a);
    float r = std::hypot(x, y);
    return Fract(r * 5) < 0.5f ? Hex(0xf0d060) : Hex(0xe8a840);
}

Rgb Waves(float x, float y) {
    float t = x * 0.8f + y + 0.08f * std::sin(x * 7.0f + y * 4.0f);
    static const Rgb kBands[] = {Hex(0x0a3a6a), Hex(0x1a6aa0), Hex(0x30a0c0), Hex(0x70d0c0),
                                 Hex(0xf0e0a0), Hex(0xf0a050), Hex(0xd05a3a), Hex(0x8a2a4a)};
    int band = int(std::floor((t + 1.2f) * 3.2f));
    return kBands[((band % 8) + 8) % 8];
}

Rgb MoonAndStars(float x, float y) {
    float moon = std::hypot(x + 0.1f, y + 0.08f), bite = std::hypot(x - 0.0f, y + 0.14f);
    if (moon < 0.22f && bite > 0.19f) return Hex(0xf4e08a);
    for (int i = 0; i < 5; ++i) {
        float sx = 0.25f - 0.09f * float(i), sy = 0.22f - 0.14f * float(i % 3) + (i == 0 ? -0.45f : 0.0f);
        float r = std::hypot(x - sx, y - sy), a = Turns(x - sx, y - sy);
        if (r < 0.05f * (0.6f + 0.4f * std::fabs(std::cos(a * 5 * kPi)))) return Hex(0xf8f0c0);
    }
    float r = std::hypot(x, y);
    return Mix(Hex(0x3a1a7a), Hex(0x0a1850), Clamp01(r * 1.4f)) + (Fract(r * 6) < 0.5f ? Rgb{0.05f, 0, 0.08f} : Rgb{});
}

using Motif = Rgb (*)(float, float);
const Motif kMotifs[] = {RoseWindow, Sunrise, TreeOfLife, Tulip, Waves, MoonAndStars};

}  // namespace

void PaintStainedGlass(Canvas& canvas, int variant, uint32_t seed) {
    Motif motif = kMotifs[variant % std::size(kMotifs)];
    const float cell = 1.0f / 8.0f, lead = 0.005f;
    auto seedAt = [&](int ix, int iy, float& sx, float& sy) {
        uint32_t h = Hash(ix, iy, seed);
        sx = (float(ix) + 0.15f + 0.7f * Hash01(h)) * cell;
        sy = (float(iy) + 0.15f + 0.7f * Hash01(Hash(h))) * cell;
        return h;
    };
    canvas.Shade([&](const Pixel& p) {
        int ix = int(std::floor(p.x / cell)), iy = int(std::floor(p.y / cell));
        float sx[9], sy[9];
        int nearest = 0;
        float best = 1e9f;
        uint32_t owner = 0;
        for (int k = 0; k < 9; ++k) {
            uint32_t h = seedAt(ix + k % 3 - 1, iy + k / 3 - 1, sx[k], sy[k]);
            float d = std::hypot(p.x - sx[k], p.y - sy[k]);
            if (d < best) best = d, nearest = k, owner = h;
        }
        // Distance to the nearest edge of the cell: to the bisector between its seed and each neighbour's.
        // Seeds keep well inside their cells, so the neighbours of the pixel's cell are enough.
        float ax = sx[nearest], ay = sy[nearest], edge = 1e9f;
        for (int k = 0; k < 9; ++k) {
            if (k == nearest) continue;
            float nx = sx[k] - ax, ny = sy[k] - ay, len = std::hypot(nx, ny);
            float along = ((p.x - (ax + sx[k]) * 0.5f) * nx + (p.y - (ay + sy[k]) * 0.5f) * ny) / len;
            edge = std::min(edge, -along);
        }
        Rgb glass = motif(p.x, p.y);
        // The motif's outlines are leaded too: where a point a lead's width away has a different colour.
        float outline = 0;
        const float offsets[4][2] = {{1.3f, 0}, {-1.3f, 0}, {0, 1.3f}, {0, -1.3f}};
        for (const auto& o : offsets) {
            Rgb other = motif(p.x + o[0] * lead, p.y + o[1] * lead), diff = other - glass;
            if (std::fabs(diff.r) + std::fabs(diff.g) + std::fabs(diff.b) > 0.12f) outline += 0.25f;
        }
        glass = glass * (0.86f + 0.24f * Hash01(Hash(owner + 9)));
        // Light passing through: brighter towards the middle of each pane, with faint ripples in the glass.
        glass = glass * (1.12f - 0.45f * Smooth(0.0f, cell * 0.7f, best) * Smooth(0.0f, cell * 0.6f, cell - edge));
        glass = glass * (0.94f + 0.12f * Fbm(p.x * 25, p.y * 25, seed + 3, 3));
        // Across the whole window the light falls from the upper left.
        glass = glass * (1.1f - 0.25f * Clamp01(p.u * 0.5f + p.v * 0.5f));
        Rgb leadColour = Hex(0x24242a);
        return Over(glass, leadColour, std::max(Cover(edge - lead, p.size), std::min(1.0f, outline * 2)));
    });
}

}  // namespace art
