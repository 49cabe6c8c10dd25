// RenderContext.h: what the scene renderers draw with: the renderer, its caches and the screen size.
#pragma once

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "engine/Math.h"

namespace desktop {

class DrawList;
class TextCache;
class TextureCache;
class Sprites;

struct RenderContext {
    DrawList& list;  // what the frame draws
    TextureCache& textures;
    TextCache& texts;
    Sprites& sprites;
    int width, height;  // the screen in pixels

    // A rect of the engine's screen (lower-left corner and size) in renderer pixels.
    SDL_FRect ToRender(float x, float y, float w, float h) const { return {x, float(height) - (y + h), w, h}; }
};

}  // namespace desktop
