// Styles.h: the painters behind the picture catalogue; each paints a whole canvas in one style,
// `variant` choosing its palette and composition, `seed` its details.
#pragma once

#include <cstdint>

#include "art/Canvas.h"

namespace art {

using Painter = void (*)(Canvas&, int variant, uint32_t seed);

void PaintHills(Canvas& canvas, int variant, uint32_t seed);
void PaintMountains(Canvas& canvas, int variant, uint32_t seed);
void PaintSea(Canvas& canvas, int variant, uint32_t seed);
void PaintNight(Canvas& canvas, int variant, uint32_t seed);
void PaintMandelbrot(Canvas& canvas, int variant, uint32_t seed);
void PaintJulia(Canvas& canvas, int variant, uint32_t seed);
void PaintStainedGlass(Canvas& canvas, int variant, uint32_t seed);
void PaintMosaic(Canvas& canvas, int variant, uint32_t seed);
void PaintKaleidoscope(Canvas& canvas, int variant, uint32_t seed);
void PaintMandala(Canvas& canvas, int variant, uint32_t seed);
void PaintFlowers(Canvas& canvas, int variant, uint32_t seed);
void PaintSkyline(Canvas& canvas, int variant, uint32_t seed);

}  // namespace art
