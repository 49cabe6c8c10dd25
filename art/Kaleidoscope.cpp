// Kaleidoscope.cpp: a handful of coloured shapes mirrored around the centre into n-fold symmetry; a tint that
// turns slowly around the circle and a light from one side break the symmetry, so that every piece has its place.
#include <cmath>

#include "art/Noise.h"
#include "art/Shapes.h"
#include "art/Styles.h"

namespace art {

namespace {

struct KaleidoLook {
    int folds;
    Rgb background, colours[4], tint;
};

const KaleidoLook kLooks[] = {
    {6, Hex(0x140a2a), {Hex(0xff3f6c), Hex(0xffc93c), Hex(0x2ec4b6), Hex(0x9b5de5)}, Hex(0x3a86ff)},
    {8, Hex(0x02182b), {Hex(0x0ead69), Hex(0xf4d35e), Hex(0xee4266), Hex(0x3bceac)}, Hex(0xffd23f)},
    {10, Hex(0x2b0f0e), {Hex(0xf08a4b), Hex(0xd7263d), Hex(0xf5e6a8), Hex(0x1b998b)}, Hex(0x6a4c93)},
    {12, Hex(0x0b132b), {Hex(0x5bc0be), Hex(0xf7f7ff), Hex(0xe0aaff), Hex(0x6fffe9)}, Hex(0xff70a6)},
    {7, Hex(0x1a1423), {Hex(0xf9c80e), Hex(0xf86624), Hex(0xea3546), Hex(0x43bccd)}, Hex(0x662e9b)},
};

// One bead or shard in the wedge: a disc, a ring (`ring` > 0, its thickness) or a straight shard from
// (x, y) to (x2, y2), `r` thick.
struct Piece {
    enum Kind { Disc, Ring, Shard } kind;
    float x, y, r;
    float ring, x2, y2;
    int colour;
    float alpha;
};

}  // namespace

void PaintKaleidoscope(Canvas& canvas, int variant, uint32_t seed) {
    const KaleidoLook& look = kLooks[variant % std::size(kLooks)];
    Rng rng(seed);
    Piece pieces[24];
    for (Piece& piece : pieces) {
        float r = rng.Range(0.05f, 0.75f), a = rng.Range(0.0f, kPi / float(look.folds));
        float roll = rng.Unit();
        Piece::Kind kind = roll < 0.45f ? Piece::Disc : roll < 0.7f ? Piece::Ring : Piece::Shard;
        float size = kind == Piece::Shard ? rng.Range(0.006f, 0.016f) : rng.Range(0.02f, 0.09f) * (0.5f + r);
        float length = rng.Range(0.08f, 0.25f), turn = rng.Range(0.0f, kPi);
        piece = {kind,
                 r * std::cos(a),
                 r * std::sin(a),
                 size,
                 rng.Range(0.006f, 0.014f),
                 r * std::cos(a) + length * std::cos(turn),
                 r * std::sin(a) + length * std::sin(turn),
                 rng.Int(0, 4),
                 rng.Range(0.7f, 0.95f)};
    }
    const float wedge = 2 * kPi / float(look.folds);
    canvas.Shade([&](const Pixel& p) {
        float r = std::hypot(p.x, p.y), angle = std::atan2(p.y, p.x);
        // Fold the angle into the first half-wedge, mirroring every other one.
        float a = std::fmod(angle + 2 * kPi, wedge);
        if (a > wedge * 0.5f) a = wedge - a;
        float fx = r * std::cos(a), fy = r * std::sin(a);
        Rgb c = Mix(look.background * 1.8f, look.background, Clamp01(r * 1.4f));
        // Fine rays in the background.
        c = c * (0.9f + 0.1f * std::cos(a * float(look.folds) * 6));
        for (const Piece& piece : pieces) {
            float d = piece.kind == Piece::Shard ? SdSegment(fx, fy, piece.x, piece.y, piece.x2, piece.y2, piece.r)
                                                 : std::hypot(fx - piece.x, fy - piece.y) - piece.r;
            if (piece.kind == Piece::Ring) d = std::fabs(d) - piece.ring;
            // Glassy: lighter at the edge facing the centre.
            Rgb colour = look.colours[piece.colour] * (0.85f + 0.3f * Clamp01(-d / (piece.r + 1e-3f)));
            c = Over(c, colour, Cover(d, p.size) * piece.alpha);
            c = Over(c, colour * 0.35f, Cover(std::fabs(d) - 0.0015f, p.size) * 0.6f);
        }
        // A disc at the centre, where the mirrors meet.
        c = Over(c, look.colours[1], Cover(r - 0.035f, p.size));
        // The tint turns around the circle and the light comes from the upper left.
        float around = 0.5f + 0.5f * std::cos(angle - 0.8f);
        c = Mix(c, c * look.tint * 1.6f, 0.35f * around);
        return c * (1.12f - 0.3f * Clamp01(p.u * 0.6f + p.v * 0.4f));
    });
}

}  // namespace art
