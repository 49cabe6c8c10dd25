// Sky.h: skies behind the landscapes, seascapes and skylines: gradient, sun or moon, clouds, stars.
#pragma once

#include <cstdint>

#include "art/Canvas.h"

namespace art {

struct SkyLook {
    Rgb top, horizon;                                       // the gradient from the top of the picture to the horizon
    Rgb glow;                                               // light around the sun or moon, added to the gradient
    Rgb disc;                                               // the sun or moon itself
    float discX = 0.2f, discY = -0.2f, discRadius = 0.08f;  // centred units
    bool moon = false;                                      // a crescent shading and craters instead of a bright disc
    float clouds = 0;                                       // 0 none .. 1 heavily clouded
    Rgb cloud{1, 1, 1};
    float stars = 0;        // 0 none .. 1 a dense starfield
    float horizonV = 0.6f;  // where the gradient reaches `horizon`, as a fraction of the height
};

// 0 on the side of the picture away from the sun or moon .. 1 on its side: for light that falls across a scene.
float SunSide(const Pixel& p, const SkyLook& look);

// The sky's colour at a pixel.
Rgb Sky(const Pixel& p, const SkyLook& look, uint32_t seed);

// Twinkling points on a dark sky; `density` 0..1. Returns the light to add.
float Stars(const Pixel& p, float density, uint32_t seed);

}  // namespace art
