// Mandala.cpp: rings of petals around a centre, each ring its own count and colour, with dots and thin circles
// between them; the colours sweep around the circle so that no two petals are quite alike.
#include <cmath>

#include "art/Shapes.h"
#include "art/Styles.h"

namespace art {

namespace {

struct MandalaLook {
    Rgb background, edge, colours[5], sweep;
};

const MandalaLook kLooks[] = {
    {Hex(0x1d1a39),
     Hex(0x0e0c20),
     {Hex(0xf39f5a), Hex(0xe8bcb9), Hex(0xae445a), Hex(0x662549), Hex(0xf6e3a0)},
     Hex(0x4a90c0)},
    {Hex(0x073b4c),
     Hex(0x021820),
     {Hex(0x06d6a0), Hex(0xffd166), Hex(0xef476f), Hex(0x118ab2), Hex(0xf8f8f0)},
     Hex(0xff9f1c)},
    {Hex(0xf7ede2),
     Hex(0xc8b8a8),
     {Hex(0xf28482), Hex(0x84a59d), Hex(0xf5cac3), Hex(0xf6bd60), Hex(0x3d5a80)},
     Hex(0x9a6ad0)},
    {Hex(0x10002b),
     Hex(0x050010),
     {Hex(0x9d4edd), Hex(0xe0aaff), Hex(0x5a189a), Hex(0xc77dff), Hex(0xffd6ff)},
     Hex(0x2ad0c0)},
    {Hex(0x2d6a4f),
     Hex(0x10301f),
     {Hex(0xd8f3dc), Hex(0x95d5b2), Hex(0xffb703), Hex(0xfb8500), Hex(0x52b788)},
     Hex(0xe05a7a)},
};

struct Ring {
    float inner, outer;
    int petals;
    int colour;
    float offset;   // half a petal's turn on every other ring
    float pointed;  // 0 round petals .. 1 pointed
};

}  // namespace

void PaintMandala(Canvas& canvas, int variant, uint32_t seed) {
    const MandalaLook& look = kLooks[variant % std::size(kLooks)];
    Rng rng(seed);
    Ring rings[7];
    float radius = 0.06f;
    for (int i = 0; i < 7; ++i) {
        float width = 0.045f + 0.02f * float(i) * rng.Range(0.7f, 1.0f);
        int petals = (6 + 2 * rng.Int(0, 3)) * (1 + i / 2);
        rings[i] = {radius, radius + width, petals, (i + int(seed)) % 5, i % 2 ? 0.5f : 0.0f, rng.Unit()};
        radius += width * 0.8f;
    }
    canvas.Shade([&](const Pixel& p) {
        float r = std::hypot(p.x, p.y), angle = std::atan2(p.y, p.x), turns = Fract(angle / (2 * kPi));
        float sweep = 0.5f + 0.5f * std::cos(angle + 2.2f);
        Rgb c = Mix(look.background * 1.25f, look.background, Clamp01(r * 1.5f));
        // A faint lattice of rays in the background, and a soft halo behind the whole figure.
        c = c * (0.94f + 0.06f * std::cos(turns * 2 * kPi * 48));
        c = c + look.colours[0] * (0.18f * Smooth(radius * 1.15f, radius * 0.7f, r));
        // Outermost ring first, so that each inner ring's petals overlap the next one out.
        for (int i = 6; i >= 0; --i) {
            const Ring& ring = rings[i];
            if (r > ring.outer + 0.01f) continue;
            float t = (r - ring.inner) / (ring.outer - ring.inner);
            float petal = Fract(turns * float(ring.petals) + ring.offset) - 0.5f;  // -0.5..0.5 across a petal
            float across = std::fabs(petal) * 2;                                   // 0 centre .. 1 between
            float shape = t < 0 || t > 1 ? 0 : std::pow(std::sin(kPi * Clamp01(t)), 0.5f + ring.pointed);
            shape *= 1 - 0.35f * ring.pointed * t;
            float arc = 2 * kPi * r / float(ring.petals);  // a petal's width in picture units
            float d = (across - shape) * arc * 0.5f;       // roughly the distance to the petal's outline
            d = std::max(d, std::max(ring.inner - r, r - ring.outer));
            Rgb colour = Mix(look.colours[ring.colour], look.sweep, 0.3f * sweep);
            // Each petal has a lighter heart and a darker rim.
            float heart = Smooth(0.5f, 0.0f, std::hypot(across, t - 0.45f));
            colour = Mix(colour, look.colours[(ring.colour + 2) % 5], heart);
            c = Over(c, look.edge, Cover(d - 0.004f, p.size));
            c = Over(c, colour, Cover(d, p.size));
            // A dot at the foot of each petal and a thin circle at the ring's inner edge.
            float footX = ring.inner + (ring.outer - ring.inner) * 0.15f;
            float dot = std::hypot(r - footX, petal * arc) - 0.006f - 0.01f * (ring.outer - ring.inner);
            c = Over(c, look.colours[(ring.colour + 4) % 5], Cover(dot, p.size));
            c = Over(c, look.edge, Cover(std::fabs(r - ring.inner) - 0.0018f, p.size));
        }
        // The centre: a disc with a small star.
        float star = r - 0.045f * (0.75f + 0.25f * std::cos(turns * 2 * kPi * 8));
        c = Over(c, look.colours[4], Cover(star, p.size));
        c = Over(c, look.colours[2], Cover(r - 0.015f, p.size));
        return c * (1.1f - 0.22f * Clamp01(p.u * 0.5f + p.v * 0.5f));
    });
}

}  // namespace art
