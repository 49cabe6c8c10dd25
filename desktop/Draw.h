// Draw.h: the few drawing primitives the scene renderers are made of, into a frame's draw list.
#pragma once

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "engine/Math.h"

namespace desktop {
class DrawList;
}

namespace desktop {

SDL_Color ToSdl(eng::Color color);

// A part of a texture in normalised coordinates, origin at the texture's top left. A negative
// width or height mirrors the part.
struct UvRect {
    float x = 0, y = 0, w = 1, h = 1;
};

// Draws `texture` (or, with none, plain colour) into `dest` (renderer pixels, origin top left),
// taking the `uv` part of it and multiplying it by `color`. Texture coordinates outside 0..1 are
// clamped by the renderer, as a material's offset never takes a tile beyond its picture.
void DrawQuad(DrawList& list, SDL_Texture* texture, const SDL_FRect& dest, const UvRect& uv, SDL_Color color);

// Draws the whole-pixel `part` of `texture` (in its pixels) unscaled, as it lies in the texture drawn whole at `x`,
// `y`: a crop of a picture at its own size, which the software renderer copies pixel for pixel.
void DrawCrop(DrawList& list, SDL_Texture* texture, int x, int y, const SDL_Rect& part, SDL_Color color);

// Draws a texture whose `border` pixels on each side keep their size while its middle stretches,
// so that rounded corners stay round on a rect of any shape. The border drawn is `destBorder`
// pixels, shrunk to fit a rect smaller than two borders.
void DrawSliced(DrawList& list, SDL_Texture* texture, int textureWidth, int textureHeight, int border,
                const SDL_FRect& dest, float destBorder, SDL_Color color);

// A triangle fan from `centre` through `points` (renderer pixels), with matching texture coordinates.
void DrawFan(DrawList& list, SDL_Texture* texture, const SDL_FPoint* points, const SDL_FPoint* uvs, int count,
             SDL_FPoint centre, SDL_FPoint centreUv, SDL_Color color);

}  // namespace desktop
