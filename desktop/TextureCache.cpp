// TextureCache.cpp: uploading engine textures to the renderer.
#include "desktop/TextureCache.h"

namespace desktop {

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries) SDL_DestroyTexture(entry.copy);
}

SDL_Texture* TextureCache::Upload(SDL_Renderer* renderer, int width, int height, const unsigned char* rgba) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    CountUpload();
    // The pitch is four bytes a pixel with no padding between rows, so `rgba` must hold width ×
    // height × 4 bytes.
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// The result stays owned by the cache and is good until the pixels' version changes or Sweep finds
// the texture gone.
SDL_Texture* TextureCache::Get(const eng::TexturePtr& texture) {
    if (!texture || !texture->pixels || texture->width <= 0 || texture->height <= 0) return nullptr;
    // A texture whose pixel buffer is shorter than its size says is refused, not read past its end.
    if (texture->pixels->size() < std::size_t(texture->width) * std::size_t(texture->height) * 4) return nullptr;
    Entry& entry = entries[texture.get()];
    // The version catches changed pixels; the weak reference catches another texture at the same
    // address, whose version may well be equal.
    if (entry.copy && entry.version == texture->version && entry.source.lock() == texture) return entry.copy;
    SDL_DestroyTexture(entry.copy);
    // A failed upload is stored as a null copy, which fails the test above, so the next call tries
    // again.
    entry = {texture, texture->version, Upload(renderer, texture->width, texture->height, texture->pixels->data())};
    return entry.copy;
}

void TextureCache::Sweep() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.copy);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
