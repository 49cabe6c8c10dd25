// StretchedCopy.h: a texture stretched once to the size it is drawn at, for SDL's software renderer.
#pragma once

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

namespace desktop {

// SDL's software renderer stretches a texture drawn at another size through temporary surfaces on every draw; the
// same stretch done once into a copy of the size it lands at, drawn unscaled, puts the same pixels on the screen.
// The whole-pixel size `width` × `height` that a texture of `textureWidth` × `textureHeight` drawn at `dest` lands
// at, when a copy of that size would draw it alike: false when it lands unscaled, or reaches past the screen of
// `screenWidth` × `screenHeight` (SDL stretches those through another path).
bool StretchedSize(const SDL_FRect& dest, int textureWidth, int textureHeight, int screenWidth, int screenHeight,
                   int& width, int& height);

// A copy of `source` stretched to `width` × `height`, unblended and untinted as SDL stretches it into its temporary
// surface (the tint and the blending come when the copy is drawn); none when the renderer has no target textures.
SDL_Texture* MakeStretchedCopy(SDL_Renderer* renderer, SDL_Texture* source, int width, int height);

}  // namespace desktop
