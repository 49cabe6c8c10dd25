// Backdrop.cpp: keeping a screen-sized copy of the backdrop.
#include "desktop/Backdrop.h"

#include "desktop/DrawList.h"
#include "desktop/Sprites.h"

namespace desktop {

Backdrop::~Backdrop() { SDL_DestroyTexture(fitted); }

void Backdrop::Draw(DrawList& list, Sprites& sprites, const std::string& name, int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (!fitted || fittedWidth != width || fittedHeight != height || registrations != sprites.Registrations()) {
        const Sprite& picture = sprites.Get(name);
        if (!picture.texture) return;
        SDL_DestroyTexture(fitted);
        fitted = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!fitted) {
            list.Cover(picture.texture);  // no target textures: stretch each frame
            return;
        }
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, fitted);
        SDL_RenderCopy(renderer, picture.texture, nullptr, nullptr);
        SDL_SetRenderTarget(renderer, previous);
        SDL_SetTextureBlendMode(fitted, SDL_BLENDMODE_NONE);  // opaque: a copy, not a blend
        fittedWidth = width, fittedHeight = height, registrations = sprites.Registrations();
        ++version;
        sprites.Release(name);
    }
    list.Cover(fitted);
}

}  // namespace desktop
