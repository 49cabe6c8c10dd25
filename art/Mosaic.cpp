// Mosaic.cpp: geometric mosaics: a tiling (triangles, hexagons, Truchet arcs, diamonds, tesserae, chevrons)
// coloured by a picture-wide field, so that the pattern repeats but no two places of the picture look alike.
#include <cmath>

#include "art/Noise.h"
#include "art/Shapes.h"
#include "art/Styles.h"

namespace art {

namespace {

struct Palette {
    Rgb c[5];
};

// Samples a five-colour palette smoothly, t in 0..1.
Rgb Ramp(const Palette& palette, float t) {
    t = Clamp01(t) * 4;
    int i = std::min(int(t), 3);
    return Mix(palette.c[i], palette.c[i + 1], t - float(i));
}

const Palette kPalettes[] = {
    {{Hex(0x1b2a49), Hex(0x465881), Hex(0x00a6a6), Hex(0xefca08), Hex(0xf49f0a)}},
    {{Hex(0x2d0f3a), Hex(0x8a1c7c), Hex(0xda4167), Hex(0xf0bcd4), Hex(0xfff0e0)}},
    {{Hex(0x0b3d20), Hex(0x2f7a3a), Hex(0x9bc53d), Hex(0xe8e288), Hex(0xfff8d0)}},
    {{Hex(0x3a0ca3), Hex(0x4361ee), Hex(0x4cc9f0), Hex(0xf7f7a0), Hex(0xff8fa3)}},
    {{Hex(0x5a1e0a), Hex(0xa8431a), Hex(0xe08a3a), Hex(0xf2c879), Hex(0x2a6a8a)}},
    {{Hex(0x102a43), Hex(0x1f7a8c), Hex(0xbfdbf7), Hex(0xe1e5f2), Hex(0xf25f5c)}},
};

// The picture-wide fields, 0..1, that the tiles take their colours from: each tiling has its own picture.
// Dusk over hills, with a low sun, for the triangles.
float Dusk(float x, float y) {
    float ground = 0.16f + 0.06f * std::sin(x * 7.0f + 1.0f) + 0.03f * std::sin(x * 17.0f);
    float nearHill = 0.34f + 0.05f * std::sin(x * 4.0f + 2.5f);
    // Under the sun the hills catch its light; the near hill is a shade lighter than the far one.
    float glow = 0.14f * std::exp(-std::fabs(x - 0.16f) * 3.0f);
    if (y > nearHill) return 0.2f + glow + 0.1f * Clamp01((y - nearHill) * 4);
    if (y > ground) return 0.04f + glow + 0.1f * Clamp01((y - ground) * 6);
    if (std::hypot(x - 0.16f, y - 0.02f) < 0.13f) return 0.97f;
    return 0.2f + 0.7f * Clamp01(0.55f + y * 1.2f) + 0.08f * std::exp(-std::hypot(x - 0.16f, y) * 4);
}

// Ripples spreading from a point, as on a pond, for the hexagons.
float Ripples(float x, float y) {
    float r = std::hypot(x + 0.12f, y + 0.1f);
    return 0.5f + 0.45f * std::sin(r * 16.0f) * std::exp(-r * 1.2f) + 0.25f * (x - y);
}

// A slow swirl around an off-centre point with a gentle diagonal, for the arcs and chevrons.
float Swirl(float x, float y, uint32_t seed) {
    float cx = 0.12f, cy = -0.1f;
    float r = std::hypot(x - cx, y - cy), a = std::atan2(y - cy, x - cx);
    float swirl = 0.5f + 0.5f * std::sin(r * 9.0f - a * 1.0f);
    float t = 0.55f * swirl + 0.35f * (0.5f + 0.6f * (x + y)) + 0.2f * (Fbm(x * 2, y * 2, seed, 2) - 0.5f);
    return Smooth(0.1f, 0.95f, t);
}

// Diagonal waves, for the harlequin diamonds.
float Waves(float x, float y) { return 0.5f + 0.42f * std::sin((x - y) * 6.0f + std::sin(x * 5.0f + y * 2.0f) * 1.3f); }

// The tesserae's picture, 0..1: a double spiral in the middle of a field, inside a border band, the way a
// floor mosaic is laid out.
float SpiralFloor(float x, float y, float tall) {
    float border = std::min(0.5f - std::fabs(x), tall * 0.5f - std::fabs(y));
    if (border < 0.05f) return 0.05f;
    if (border < 0.075f) return 0.95f;
    float r = std::hypot(x, y), a = std::atan2(y, x) / (2 * kPi);
    float arm = Fract(r * 5.0f - a * 2.0f);
    float ground = 0.55f + 0.2f * Clamp01(r * 2.0f);
    return r < 0.4f && arm < 0.45f ? 0.15f + 0.25f * r : ground;
}

// Which tile of the tiling a point lies in (a stable id, for tile-by-tile variation), the tile's centre, and
// the distance to the tile's edge (for the grout).
struct Tile {
    uint32_t id;
    float cx, cy;
    float edge;
    float inner = -1;  // a second value for tilings with a drawn figure inside the tile (Truchet arcs)
};

Tile Triangles(float x, float y, float size) {
    // Skewed coordinates turn the triangle lattice into unit rhombi, each split into two triangles; for an
    // equilateral triangle the barycentric coordinates times its height are the distances to its sides.
    float h = size * 0.8660254f;
    float b = y / h, a = x / size - b * 0.5f;
    float ia = std::floor(a), ib = std::floor(b), fa = a - ia, fb = b - ib;
    bool upper = fa + fb > 1;
    float edge = upper ? std::min(std::min(1 - fa, 1 - fb), fa + fb - 1) : std::min(std::min(fa, fb), 1 - fa - fb);
    float ca = ia + (upper ? 0.6667f : 0.3333f), cb = ib + (upper ? 0.6667f : 0.3333f);
    return {Hash(int(ia) * 2 + upper, int(ib), 5), (ca + cb * 0.5f) * size, cb * h, edge * h};
}

Tile Hexagons(float x, float y, float size) {
    // Axial hex grid: find the nearest of the two candidate lattices.
    float w = size * 1.7320508f, h = size * 1.5f;
    float ax = x / w, ay = y / (2 * h);
    float bx = (x - w * 0.5f) / w, by = (y - h) / (2 * h);
    float ca = std::round(ax), ra = std::round(ay), cb = std::round(bx), rb = std::round(by);
    float pax = ca * w, pay = ra * 2 * h, pbx = cb * w + w * 0.5f, pby = rb * 2 * h + h;
    bool first = std::hypot(x - pax, y - pay) < std::hypot(x - pbx, y - pby);
    float cx = first ? pax : pbx, cy = first ? pay : pby;
    float dx = std::fabs(x - cx), dy = std::fabs(y - cy);
    float edge = size * 0.8660254f - std::max(dx, dx * 0.5f + dy * 0.8660254f);
    int id = first ? int(ca) * 2 : int(cb) * 2 + 1;
    return {Hash(id, int(first ? ra : rb), 6), cx, cy, edge};
}

Tile Squares(float x, float y, float size, bool diamond) {
    float u = x, v = y;
    if (diamond) u = (x + y) * 0.7071f, v = (y - x) * 0.7071f;
    float ix = std::floor(u / size), iy = std::floor(v / size);
    float fx = u / size - ix, fy = v / size - iy;
    float edge = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy)) * size;
    float cu = (ix + 0.5f) * size, cv = (iy + 0.5f) * size;
    float cx = diamond ? (cu - cv) * 0.7071f : cu, cy = diamond ? (cu + cv) * 0.7071f : cv;
    Tile tile{Hash(int(ix), int(iy), 7), cx, cy, edge};
    // Truchet: two quarter arcs joining the midpoints of the sides, turned one of two ways.
    bool flip = Hash(int(ix), int(iy), 8) & 1;
    float gx = flip ? 1 - fx : fx;
    float r1 = std::hypot(gx, fy), r2 = std::hypot(1 - gx, 1 - fy);
    tile.inner = std::min(std::fabs(r1 - 0.5f), std::fabs(r2 - 0.5f)) * size;
    return tile;
}

Tile Chevrons(float x, float y, float size) {
    float zig = std::fabs(Fract(x / (size * 2)) - 0.5f) * size * 1.2f;
    float band = std::floor((y - zig) / size);
    float f = (y - zig) / size - band;
    float col = std::floor(x / (size * 2));
    return {Hash(int(col), int(band), 9), (col + 0.5f) * size * 2, (band + 0.5f) * size + zig,
            std::min(f, 1 - f) * size * 0.8f};
}

}  // namespace

void PaintMosaic(Canvas& canvas, int variant, uint32_t seed) {
    int kind = variant % 6;
    const Palette& palette = kPalettes[variant % std::size(kPalettes)];
    const float size = kind == 4 ? 0.025f : 0.075f;
    const float grout = kind == 0 ? 0.0015f : kind == 2 ? 0.0f : kind == 4 ? 0.0015f : 0.004f;
    canvas.Shade([&](const Pixel& p) {
        Tile tile = kind == 0   ? Triangles(p.x, p.y, size)
                    : kind == 1 ? Hexagons(p.x, p.y, size * 0.6f)
                    : kind == 2 ? Squares(p.x, p.y, size, false)
                    : kind == 3 ? Squares(p.x, p.y, size, true)
                    : kind == 4 ? Squares(p.x, p.y, size, false)
                                : Chevrons(p.x, p.y, size * 0.9f);
        float jitter = (Hash01(Hash(tile.id + seed)) - 0.5f) * (kind == 5 ? 0.3f : 1.0f);
        float x = tile.cx, y = tile.cy;
        float field = kind == 0   ? Dusk(x, y)
                      : kind == 1 ? Ripples(x, y)
                      : kind == 3 ? Waves(x, y)
                      : kind == 4 ? SpiralFloor(x, y, p.tall)
                                  : Swirl(x, y, seed);
        float t = field + 0.08f * jitter;
        if (kind == 4) {
            // Hand-cut stones: each a little smaller than its cell, by its own amount, so the joints wander.
            tile.edge -= size * 0.12f * Hash01(Hash(tile.id + seed + 2));
        }
        // Chevrons read best in a few flat colours.
        if (kind == 5) t = std::floor(t * 6.99f) / 6.0f;
        Rgb colour = Ramp(palette, t);
        if (kind == 2) {
            // The arcs carry the field's colour a step further along the palette, so the curves stand out.
            Rgb arc = Ramp(palette, 1 - t);
            colour = Over(colour, Ramp(palette, 0.0f) * 0.6f, Cover(tile.inner - size * 0.17f, p.size));
            colour = Over(colour, arc, Cover(tile.inner - size * 0.13f, p.size));
        }
        // Each piece is lit a little from the upper left, like a real tile set slightly unevenly.
        float tilt = 0.04f * (Hash01(Hash(tile.id + seed + 1)) - 0.5f);
        colour = colour * (1.0f + tilt - 0.08f * Clamp01(1 - tile.edge / (size * 0.25f)));
        Rgb groutColour = Mix(Ramp(palette, 0.0f) * 0.5f, Rgb{0.9f, 0.88f, 0.82f}, kind == 4 ? 0.3f : 0.15f);
        // The light falls across the whole panel from the upper left.
        float light = 1.1f - 0.22f * Clamp01(p.u * 0.6f + p.v * 0.4f);
        return Over(colour, groutColour, Cover(tile.edge - grout, p.size)) * light;
    });
}

}  // namespace art
