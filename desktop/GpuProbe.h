// GpuProbe.h: whether OpenGL here draws on a graphics card, or only through a software emulation of one.
#pragma once

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

namespace desktop {

// Before any window: false when the display can only offer OpenGL through a software rasteriser (an X server
// without direct rendering, such as a virtual frame buffer or a remote display, or Mesa told to draw in
// software), true when a graphics card may be behind it or it cannot be told.
bool DisplayMayHaveGpu();

// With an OpenGL renderer's context current: whether its renderer string names one of Mesa's software
// rasterisers (llvmpipe, softpipe, swrast), which cost a thread a core and tens of MB to emulate a card.
bool IsEmulatedGl(SDL_Renderer* renderer);

}  // namespace desktop
