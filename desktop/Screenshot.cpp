// Screenshot.cpp: reading pixels back and writing PNG files.
#include "desktop/Screenshot.h"

#include <cstdio>
#include <filesystem>

#include <SDL_image.h>

namespace desktop {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (!ok) error = SDL_GetError();
    if (ok) {
        std::error_code ec;
        auto folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        ok = IMG_SavePNG(surface, path.c_str()) == 0;
        if (!ok) error = std::string("cannot write ") + path + ": " + IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return ok;
}

std::string ShotPath(const std::string& pattern, const std::string& suffix) {
    if (pattern.empty()) return suffix + ".png";
    std::filesystem::path path(pattern);
    std::string extension = path.has_extension() ? path.extension().string() : ".png";
    return (path.parent_path() / (path.stem().string() + "-" + suffix + extension)).string();
}

std::string FrameShotPath(const std::string& pattern, long frame) {
    char number[32];
    std::snprintf(number, sizeof number, "%06ld", frame);
    return ShotPath(pattern, number);
}

}  // namespace desktop
