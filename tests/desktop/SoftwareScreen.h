// SoftwareScreen.h: a screen of SDL's software renderer in memory, as the game's window has it, and its pixels.
#pragma once

#include <cstring>
#include <vector>

#include <SDL.h>

namespace desktoptest {

// Owns an in-memory SDL surface and the software renderer that draws into it, so a test can draw
// through `renderer` and read the result back with Pixels(). Copying is deleted because the
// destructor frees both.
struct SoftwareScreen {
    SoftwareScreen(int width, int height)
        : width(width),
          height(height),
          surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;
    ~SoftwareScreen() {
        // The renderer goes first, while the surface it draws into still exists.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<Uint32> Pixels() const {
        std::vector<Uint32> pixels(std::size_t(width) * height);
        // Copied row by row, since the surface's pitch may exceed width * 4 bytes.
        for (int y = 0; y < height; ++y)
            std::memcpy(&pixels[std::size_t(y) * width], static_cast<const char*>(surface->pixels) + y * surface->pitch,
                        std::size_t(width) * 4);
        return pixels;
    }

    int width, height;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

}  // namespace desktoptest
