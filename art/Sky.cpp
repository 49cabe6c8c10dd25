// Sky.cpp: the sky shader; clouds are thresholded fractal noise stretched sideways, lit from the sun.
#include "art/Sky.h"

#include <cmath>

#include "art/Noise.h"

namespace art {

float Stars(const Pixel& p, float density, uint32_t seed) {
    // One candidate star per cell of a grid, jittered; cells are fixed in picture units so that the
    // field looks the same at every resolution, only sharper.
    float cell = 0.022f;
    float gx = p.x / cell, gy = p.y / cell;
    int ix = int(std::floor(gx)), iy = int(std::floor(gy));
    float light = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            uint32_t h = Hash(ix + dx, iy + dy, seed);
            if (Hash01(h) > density * 0.55f) continue;
            float sx = float(ix + dx) + Hash01(Hash(h)), sy = float(iy + dy) + Hash01(Hash(h + 1));
            float bright = std::pow(Hash01(Hash(h + 2)), 3.0f);
            float d = std::hypot(gx - sx, gy - sy) * cell;
            float radius = (0.0008f + 0.0028f * bright);
            light += (0.35f + 0.65f * bright) * Cover(d - radius, p.size * 1.5f);
            // The brightest stars get a soft halo.
            light += bright * 0.4f * Smooth(radius * 5.0f, 0.0f, d);
        }
    }
    return light;
}

float SunSide(const Pixel& p, const SkyLook& look) {
    return Clamp01(0.5f + (look.discX > 0 ? 1.0f : -1.0f) * (p.u - 0.5f));
}

Rgb Sky(const Pixel& p, const SkyLook& look, uint32_t seed) {
    float t = Clamp01(p.v / look.horizonV);
    // The sky is lighter on the side of the sun or moon, and deepest in the far upper corner: besides looking
    // right, it makes every part of the sky a little different from every other.
    float towards = SunSide(p, look);
    Rgb top = Mix(look.top * 0.78f, Mix(look.top, look.horizon, 0.3f), towards);
    Rgb c = Mix(top, look.horizon, std::pow(t, 1.6f));
    float dx = p.x - look.discX, dy = p.y - look.discY;
    float d = std::hypot(dx, dy);
    // Screen blending keeps the glow from burning out to white.
    float glow = 0.45f * std::exp(-d * 6.0f) + 0.22f * std::exp(-d * 1.8f);
    c = Rgb{1, 1, 1} - (Rgb{1, 1, 1} - c) * (Rgb{1, 1, 1} - look.glow * glow);
    if (look.stars > 0) {
        float fade = Clamp01(1.2f - t);
        c = c + Rgb{0.95f, 0.95f, 1.0f} * (Stars(p, look.stars, seed + 7) * fade);
    }
    // The disc.
    float edge = d - look.discRadius;
    Rgb disc = look.disc;
    if (look.moon) {
        // Craters: a few darker soft patches from noise; the limb is shaded towards one side.
        float n = Fbm(dx / look.discRadius * 1.6f + 3, dy / look.discRadius * 1.6f, seed + 11, 4);
        float shade = 0.78f + 0.22f * Smooth(0.35f, 0.65f, n);
        float limb = Clamp01(1.0f - 0.35f * Smooth(-0.2f, 1.0f, (dx - dy) / look.discRadius));
        disc = disc * (shade * limb);
    }
    c = Over(c, disc, Cover(edge, p.size));
    if (look.clouds > 0) {
        float n = Fbm(p.x * 2.2f + 10, p.y * 6.5f, seed + 3, 5);
        float band = Smooth(0.0f, 0.35f, t) * Smooth(1.05f, 0.55f, t);  // clouds sit in the middle of the sky
        float amount = Smooth(0.62f - 0.22f * look.clouds, 0.80f - 0.15f * look.clouds, n) * band;
        if (amount <= 0) return c;
        // Lit from the sun: brighter towards it, darker underneath.
        float under = Fbm(p.x * 2.2f + 10, (p.y - 0.012f) * 6.5f, seed + 3, 5);
        float lit = Clamp01(0.55f + 1.8f * (n - under)) * (0.75f + 0.25f * std::exp(-d * 2.0f));
        Rgb cloud = Mix(look.cloud * 0.72f, look.cloud, lit) + look.glow * (0.25f * std::exp(-d * 3.0f));
        c = Over(c, cloud, amount * 0.92f);
    }
    return c;
}

}  // namespace art
