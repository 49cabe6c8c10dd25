// Icons.cpp: each pictogram as a signed distance (negative inside) over the square from -1 to 1, y up; its
// coverage anti-aliased into the alpha of white pixels.
#include "art/Icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "art/Shade.h"

namespace art {

namespace {

// Draws small pictograms from formulas instead of image files. GenerateIcon turns each pixel
// centre into a point, Distance passes it to the function for the chosen icon, and the resulting
// distance becomes that pixel's alpha. The icon functions build their shapes from a few
// primitives, joined with Union and carved with Cut, so the order of those calls decides what
// stays visible. Nothing is kept between pixels.
struct P {
    float x, y;
};
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
float Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
float Length(P a) { return std::sqrt(Dot(a, a)); }

float Circle(P p, P c, float r) { return Length(p - c) - r; }
// `half` includes the rounding: the box is shrunk by `round` and the distance then grown by it, so
// a half width of 0.62 keeps its straight sides at 0.62.
float Box(P p, P c, P half, float round = 0) {
    const P d{std::fabs(p.x - c.x) - half.x + round, std::fabs(p.y - c.y) - half.y + round};
    const P outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
    return Length(outside) + std::min(std::max(d.x, d.y), 0.0f) - round;
}
// Clamping h to the ends gives the line round caps of radius r. The ends must differ, or the
// division is 0 / 0.
float Segment(P p, P a, P b, float r) {
    const P pa = p - a, ba = b - a;
    const float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Length(pa - P{ba.x * h, ba.y * h}) - r;
}
// Any simple polygon, convex or not.
float Polygon(P p, const std::vector<P>& v) {
    // Distances stay squared through the loop, so one square root at the end is enough. The list
    // must not be empty.
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const P e = v[j] - v[i], w = p - v[i];
        const float h = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        const P b = w - P{e.x * h, e.y * h};
        d = std::min(d, Dot(b, b));
        // The sign flips at each edge that a horizontal ray from p crosses, so an odd count means
        // inside. Using >= at one end and < at the other counts a shared corner once.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}
float Union(float a, float b) { return std::min(a, b); }
// Keeps what is inside a and outside b, by negating b's distance.
float Cut(float a, float b) { return std::max(a, -b); }
// Turns the point clockwise, so a shape measured at the result appears turned anticlockwise by
// `angle`.
P Turn(P p, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * p.x + s * p.y, -s * p.x + c * p.y};
}

float Lock(P p) {
    float body = Box(p, {0, -0.28f}, {0.62f, 0.5f}, 0.14f);
    const float ring = std::fabs(Circle(p, {0, 0.22f}, 0.38f)) - 0.1f;
    // The ring counts only above y = 0.22; below, the huge distance drops out of the union. The
    // two boxes continue it with the same width, 0.28 to 0.48 from the middle, and overlap the
    // body so no seam shows.
    const float shackle = Union(p.y > 0.22f ? ring : 1e9f,
                                Union(Box(p, {-0.38f, 0.15f}, {0.1f, 0.1f}), Box(p, {0.38f, 0.15f}, {0.1f, 0.1f})));
    const float keyhole = Union(Circle(p, {0, -0.2f}, 0.13f), Box(p, {0, -0.4f}, {0.05f, 0.16f}));
    body = Cut(body, keyhole);
    return Union(body, shackle);
}

float Grid(P p) {
    float d = 1e9f;
    // The bottom right square is left out, so eight are drawn.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (r != 2 || c != 2) d = Union(d, Box(p, {(c - 1) * 0.62f, (1 - r) * 0.62f}, {0.26f, 0.26f}, 0.07f));
    return d;
}

float Picture(P p) {
    const float frame = Cut(Box(p, {0, 0}, {0.9f, 0.72f}, 0.1f), Box(p, {0, 0}, {0.74f, 0.56f}, 0.04f));
    // The hills' base lies on the lower edge of the frame's opening, at -0.56, so the two join.
    const float hills =
        Polygon(p, {{-0.74f, -0.56f}, {-0.3f, 0.12f}, {0.0f, -0.2f}, {0.3f, 0.22f}, {0.74f, -0.4f}, {0.74f, -0.56f}});
    return Union(Union(frame, hills), Circle(p, {-0.38f, 0.28f}, 0.14f));
}

float Camera(P p) {
    float body = Union(Box(p, {0, -0.12f}, {0.88f, 0.56f}, 0.16f), Box(p, {-0.32f, 0.48f}, {0.26f, 0.14f}, 0.05f));
    body = Cut(body, Circle(p, {0, -0.12f}, 0.38f));
    // Added after the cut, which would otherwise remove it: a clear ring from 0.24 to 0.38 remains
    // around the lens.
    return Union(body, Circle(p, {0, -0.12f}, 0.24f));
}

float Gear(P p) {
    float d = Circle(p, {0, 0}, 0.6f);
    // Each tooth reaches from 0.46 to 0.9 from the centre, so its root is buried in the 0.6 disc.
    for (int k = 0; k < 8; ++k) d = Union(d, Box(Turn(p, k * kPi / 4), {0, 0.68f}, {0.16f, 0.22f}, 0.05f));
    return Cut(d, Circle(p, {0, 0}, 0.24f));
}

float Star(P p) {
    std::vector<P> v;
    for (int k = 0; k < 10; ++k) {
        // Corners come every 36 degrees from the top, alternating between the outer radius 0.95
        // and the inner 0.4.
        const float a = kPi / 2 + k * kPi / 5, r = k % 2 ? 0.4f : 0.95f;
        v.push_back({r * std::cos(a), r * std::sin(a) - 0.04f});
    }
    return Polygon(p, v);
}

float Share(P p) {
    const P a{0.55f, 0.62f}, b{-0.55f, 0}, c{0.55f, -0.62f};
    float d = Union(Union(Circle(p, a, 0.24f), Circle(p, b, 0.24f)), Circle(p, c, 0.24f));
    return Union(d, Union(Segment(p, a, b, 0.07f), Segment(p, b, c, 0.07f)));
}

float More(P p) {
    float d = 1e9f;
    for (float x : {-0.45f, 0.45f})
        for (float y : {-0.45f, 0.45f}) d = Union(d, Box(p, {x, y}, {0.33f, 0.33f}, 0.1f));
    return d;
}

float Play(P p) {
    const float ring = std::fabs(Circle(p, {0, 0}, 0.84f)) - 0.09f;
    return Union(ring, Polygon(p, {{-0.26f, -0.42f}, {0.46f, 0}, {-0.26f, 0.42f}}));
}

float Leaf(P p) {
    const P q = Turn(p, -kPi / 4);
    // The larger of two circle distances is negative only where both discs overlap, which leaves a
    // pointed lens.
    const float blade = std::max(Circle(q, {0, -0.55f}, 0.95f), Circle(q, {0, 0.55f}, 0.95f));
    const float vein = Segment(q, {0, -0.75f}, {0, 0.6f}, 0.05f);
    const float stem = Segment(p, {-0.5f, -0.5f}, {-0.85f, -0.85f}, 0.07f);
    return Union(Cut(blade, vein), stem);
}

float Pattern(P p) {
    float d = 1e9f;
    for (float x : {-0.45f, 0.45f})
        for (float y : {-0.45f, 0.45f}) d = Union(d, (std::fabs(p.x - x) + std::fabs(p.y - y)) * 0.7071f - 0.28f);
    // The factor 0.7071, 1 / sqrt(2), turns |x| + |y| into distance square to a diamond's side, so
    // 0.2 is measured from centre to side, not to corner.
    return Union(d, (std::fabs(p.x) + std::fabs(p.y)) * 0.7071f - 0.2f);
}

float Pyramid(P p) {
    const float stones = Polygon(p, {{-0.9f, -0.7f}, {0.9f, -0.7f}, {0, 0.55f}});
    // The bars are wider than the base, 1 against 0.9, so they cut right through the stones.
    const float courses = Union(Box(p, {0, -0.28f}, {1, 0.035f}), Box(p, {0, 0.12f}, {1, 0.035f}));
    return Union(Cut(stones, courses), Circle(p, {0.62f, 0.62f}, 0.18f));
}

float Distance(Icon icon, P p) {
    switch (icon) {
        case Icon::Lock:
            return Lock(p);
        case Icon::Grid:
            return Grid(p);
        case Icon::Picture:
            return Picture(p);
        case Icon::Camera:
            return Camera(p);
        case Icon::Gear:
            return Gear(p);
        case Icon::Star:
            return Star(p);
        case Icon::Share:
            return Share(p);
        case Icon::More:
            return More(p);
        case Icon::Play:
            return Play(p);
        case Icon::Leaf:
            return Leaf(p);
        case Icon::Pattern:
            return Pattern(p);
        case Icon::Pyramid:
            return Pyramid(p);
    }
    return 1;
}

}  // namespace

const char* IconName(Icon icon) {
    static const char* const names[] = {"icon_lock", "icon_grid", "icon_picture", "icon_camera",
                                        "icon_gear", "icon_star", "icon_share",   "icon_more",
                                        "icon_play", "icon_leaf", "icon_pattern", "icon_pyramid"};
    // The value of `icon` is the index, so the names must keep the order of the enum.
    return names[static_cast<int>(icon)];
}

eng::Texture GenerateIcon(Icon icon, int size) {
    size = std::max(size, 8);
    auto bytes = std::make_shared<std::vector<unsigned char>>(std::size_t(size) * std::size_t(size) * 4);
    const float pixel = 2.0f / float(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples the pixel's centre and flips y, so row 0 is the top: at size 8 the first
            // pixel is (-0.875, 0.875).
            const P p{(float(x) + 0.5f) * pixel - 1, 1 - (float(y) + 0.5f) * pixel};
            const float cover = Cover(Distance(icon, p), pixel);
            unsigned char* out = &(*bytes)[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4];
            // Clear pixels are white too, so blending between neighbouring texels brings in no
            // dark fringe.
            out[0] = out[1] = out[2] = 255;
            out[3] = static_cast<unsigned char>(cover * 255 + 0.5f);
        }
    eng::Texture texture;
    texture.name = IconName(icon);
    texture.width = texture.height = size;
    texture.pixels = std::move(bytes);
    return texture;
}

}  // namespace art
