// Wood.cpp: wood as growth rings of a log cut lengthwise, bent by noise, with fine fibres along the grain;
// bevels and recesses are lit from the upper left.
#include "art/Wood.h"

#include <algorithm>
#include <cmath>

#include "art/Canvas.h"
#include "art/Noise.h"

namespace art {

namespace {

struct WoodColours {
    Rgb light, dark;
};

// The figure of the wood at (x, y), in pixels scaled by `scale`; the grain runs along x. 0 = early wood
// (light), 1 = late wood (dark).
float Grain(float x, float y, float scale, uint32_t seed) {
    x *= scale, y *= scale;
    // The log's axis lies a little outside the board, so the rings show as long flames and stripes.
    float axis = 2.2f + 1.5f * Hash01(Hash(seed));
    float bend = 0.35f * (Fbm(x * 0.35f, y * 0.9f, seed + 1, 4) - 0.5f);
    float r = std::hypot(y + bend - axis, 0.6f + 0.3f * std::sin(x * 0.25f + float(seed % 7)));
    float ring = Fract(r * 6.0f);
    float late = Smooth(0.55f, 0.85f, ring) * Smooth(1.0f, 0.9f, ring);
    float fibres = Fbm(x * 0.8f, y * 28.0f, seed + 2, 3);
    return Clamp01(0.65f * late + 0.45f * (fibres - 0.35f));
}

Rgb WoodAt(float x, float y, float scale, uint32_t seed, const WoodColours& colours) {
    float g = Grain(x, y, scale, seed);
    // Broad, gentle changes of tone across a piece, as in a real plank.
    float tone = 0.94f + 0.1f * Fbm(x * scale * 0.2f, y * scale * 0.2f, seed + 3, 2);
    return Mix(colours.light, colours.dark, g) * tone;
}

}  // namespace

eng::Texture GenerateWoodTile(int size, int variant, bool inPlace) {
    size = std::max(size, 1);
    const WoodColours colours =
        inPlace ? WoodColours{Hex(0xe2ad62), Hex(0xa8682a)} : WoodColours{Hex(0xf0d39c), Hex(0xc49155)};
    uint32_t seed = Hash(uint32_t(variant) * 2654435761U + 17U);
    Canvas canvas(size, size);
    const float n = float(size), bevel = std::max(2.0f, n * 0.07f);
    canvas.Shade([&](const Pixel& p) {
        float x = p.u * n, y = p.v * n;
        Rgb c = WoodAt(x, y, 4.0f / n, seed, colours);
        // Distances to the four sides; the nearest one decides which face of the bevel a pixel is on.
        float left = x, top = y, right = n - x, bottom = n - y;
        float nearest = std::min(std::min(left, top), std::min(right, bottom));
        bool lit = (left == nearest || top == nearest);
        float onBevel = Smooth(bevel, bevel * 0.6f, nearest);
        c = c * (1.0f + (lit ? 0.16f : -0.24f) * onBevel);
        // A thin dark line at the very edge separates neighbouring tiles, and the face is very slightly domed.
        c = c * (1.0f - 0.35f * Smooth(1.5f, 0.0f, nearest));
        float dome = std::hypot(p.u - 0.4f, p.v - 0.4f);
        c = c * (1.04f - 0.1f * dome);
        return c;
    });
    return canvas.ToTexture(inPlace ? "wood-tile-in-place" : "wood-tile");
}

eng::Texture GenerateWoodFrame(int width, int height, int border) {
    const WoodColours colours{Hex(0x8a5530), Hex(0x4a2812)};
    Canvas canvas(width, height);
    const float w = float(canvas.Width()), h = float(canvas.Height());
    const float b = std::clamp(float(border), 1.0f, std::min(w, h) * 0.5f);
    canvas.Shade([&](const Pixel& p) {
        float x = p.u * w, y = p.v * h;
        float left = x, top = y, right = w - x, bottom = h - y;
        float nearest = std::min(std::min(left, top), std::min(right, bottom));
        if (nearest >= b) {
            // The bed: darker and shadowed under the frame's inner edge at the top and left.
            Rgb bed = WoodAt(x, y, 0.9f / b, 91, colours) * 0.55f;
            float shadow = Smooth(b + b * 0.35f, b, std::min(left, top));
            return bed * (1.0f - 0.45f * shadow);
        }
        // Each side of the frame is its own piece with the grain along it; the corners are mitred.
        bool horizontal = top == nearest || bottom == nearest;
        uint32_t piece = left == nearest ? 1 : top == nearest ? 2 : right == nearest ? 3 : 4;
        Rgb c = horizontal ? WoodAt(x, y, 1.4f / b, 70 + piece, colours) : WoodAt(y, x, 1.4f / b, 70 + piece, colours);
        // A rounded profile: lit towards the outer edge on the top and left pieces, shaded on the others.
        float across = nearest / b;  // 0 at the outer edge .. 1 at the inner edge
        float profile = std::sin(across * kPi);
        bool lit = left == nearest || top == nearest;
        c = c * (0.85f + 0.25f * profile) * (lit ? 1.08f : 0.9f);
        // Dark seams along the mitres and at the outer and inner edges.
        float mitre = std::fabs(std::min(left, right) - std::min(top, bottom));
        c = c * (1.0f - 0.5f * Smooth(1.5f, 0.0f, mitre));
        c = c * (1.0f - 0.4f * Smooth(1.5f, 0.0f, nearest)) * (1.0f - 0.4f * Smooth(1.5f, 0.0f, b - nearest));
        return c;
    });
    return canvas.ToTexture("wood-frame");
}

eng::Texture GenerateBackground(int width, int height) {
    const WoodColours colours{Hex(0x4a3024), Hex(0x34221a)};
    Canvas canvas(width, height);
    const float w = float(canvas.Width()), h = float(canvas.Height());
    const float plank = std::max(w, h) / 9.0f;
    canvas.Shade([&](const Pixel& p) {
        float x = p.u * w, y = p.v * h;
        // Vertical planks, each cut from a different part of the log and a touch different in tone.
        int index = int(std::floor(x / plank));
        float across = x - float(index) * plank;
        uint32_t seed = Hash(uint32_t(index) + 300U);
        Rgb c = WoodAt(y + float(seed % 997), across, 1.3f / plank, seed, colours) * (0.9f + 0.2f * Hash01(seed));
        c = c * (1.0f - 0.5f * Smooth(2.0f, 0.0f, std::min(across, plank - across)));
        // Soft light in the middle, dark corners.
        float vignette = std::hypot(p.u - 0.5f, (p.v - 0.45f) * 0.9f);
        return c * (1.15f - 0.7f * vignette * vignette * 2.0f);
    });
    return canvas.ToTexture("table");
}

}  // namespace art
