// Shapes.h: signed distances of the simple shapes the painters draw (negative inside), in centred units.
#pragma once

#include <algorithm>
#include <cmath>

#include "art/Shade.h"

namespace art {

inline float SdCircle(float x, float y, float r) { return std::hypot(x, y) - r; }

// An axis-aligned box of half-sizes hx, hy centred on the origin.
inline float SdBox(float x, float y, float hx, float hy) {
    float dx = std::fabs(x) - hx, dy = std::fabs(y) - hy;
    return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
}

// A segment from (ax, ay) to (bx, by), `r` thick on either side.
inline float SdSegment(float x, float y, float ax, float ay, float bx, float by, float r) {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t) - r;
}

// A fir tree standing on (0, 0), `h` tall, y down: three stacked tiers narrowing to the tip.
inline float SdPine(float x, float y, float h) {
    float w = h * 0.36f;
    float t = Clamp01(-y / h);     // 0 at the foot .. 1 at the tip
    float tier = Fract(t * 3.0f);  // each tier flares out at its bottom
    float half = w * (1 - t) * (0.65f + 0.35f * (1 - tier));
    float body = std::max(std::fabs(x) - half, std::max(y + h * 0.08f, -y - h));
    float trunk = SdBox(x, y + h * 0.04f, h * 0.04f, h * 0.05f);
    return std::min(body, trunk);
}

// Polar angle in turns (0..1), starting on the +x axis and turning towards +y.
inline float Turns(float x, float y) { return Fract(std::atan2(y, x) / (2 * kPi)); }

}  // namespace art
