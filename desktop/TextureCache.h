// TextureCache.h: the SDL copies of the engine's textures, made once and refreshed when the pixels change.
#pragma once

#include <memory>
#include <unordered_map>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "engine/Render.h"

namespace desktop {

// Copies are keyed by the texture's address and checked against its version. The cache holds only
// a weak reference, so that a texture the game lets go of (a photo replaced) is not kept alive, and
// a new texture that happens to reuse the old address is not mistaken for it.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // None for a missing texture or one without pixels.
    SDL_Texture* Get(const eng::TexturePtr& texture);
    // Frees the copies of textures that no longer exist; called once a frame.
    void Sweep();
    int Count() const { return static_cast<int>(entries.size()); }

    // An SDL texture made from RGBA pixels, row 0 at the top, blending with alpha.
    static SDL_Texture* Upload(SDL_Renderer* renderer, int width, int height, const unsigned char* rgba);
    // Counts the textures made with new pixels, here and by the text cache: a new texture may take the address
    // of one freed, so a frame drawn after one is not the same as the frame before even where it names the same.
    static long Uploads() { return uploads; }
    static void CountUpload() { ++uploads; }

private:
    struct Entry {
        std::weak_ptr<const eng::Texture> source;
        int version = 0;
        SDL_Texture* copy = nullptr;
    };
    SDL_Renderer* renderer;
    std::unordered_map<const eng::Texture*, Entry> entries;
    static inline long uploads = 0;
};

}  // namespace desktop
