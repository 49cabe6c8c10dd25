// StretchedCopy.cpp: stretching a texture into a copy of the size it is drawn at.
#include "desktop/StretchedCopy.h"

#include "desktop/TextureCache.h"

namespace desktop {

// Width and height are written even when the answer is false. A copy at the texture's own size is
// refused as needless. The signs are tested on the untruncated corner, since int(-0.5) is 0 and
// would pass.
bool StretchedSize(const SDL_FRect& dest, int textureWidth, int textureHeight, int screenWidth, int screenHeight,
                   int& width, int& height) {
    // The software renderer's rect: its corner and size, each truncated.
    const int x = int(dest.x), y = int(dest.y);
    width = int(dest.w), height = int(dest.h);
    return width > 0 && height > 0 && (width != textureWidth || height != textureHeight) && dest.x >= 0 &&
           dest.y >= 0 && x + width <= screenWidth && y + height <= screenHeight;
}

SDL_Texture* MakeStretchedCopy(SDL_Renderer* renderer, SDL_Texture* source, int width, int height) {
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) return nullptr;
    TextureCache::CountUpload();
    // The target, the clip and the source's modes are put back below, so that a call between two
    // draws leaves the caller's drawing as it was.
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (clipped) SDL_RenderGetClipRect(renderer, &clip);
    SDL_BlendMode blend;
    Uint8 r, g, b, a;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_SetRenderTarget(renderer, copy);
    // The pixels go over unmixed, alpha included, as the new texture has no defined contents to
    // blend with. With the source's mods left on, its tint would be baked into the copy and could
    // be applied again on drawing.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(renderer, source, nullptr, nullptr);
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    SDL_SetRenderTarget(renderer, before);
    if (clipped) SDL_RenderSetClipRect(renderer, &clip);
    SDL_ScaleMode mode;
    SDL_GetTextureScaleMode(source, &mode);
    SDL_SetTextureBlendMode(copy, blend);
    SDL_SetTextureScaleMode(copy, mode);
    return copy;
}

}  // namespace desktop
