// Screenshot.cpp: reading pixels back and writing PNG files.
#include "desktop/Screenshot.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include <SDL_image.h>

#include "desktop/RegularFile.h"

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
        // Encoded in memory first: a file is written whole, or the shot fails, never a part of a picture that
        // reads as a whole one (the image library does not tell when its file could not be written to the end).
        // Compression never grows the pixels by more than a small part.
        const std::size_t raw = std::size_t(surface->pitch) * std::size_t(height);
        std::vector<unsigned char> png(raw + raw / 64 + 65536);
        SDL_RWops* memory = SDL_RWFromMem(png.data(), int(png.size()));
        ok = memory && IMG_SavePNG_RW(surface, memory, 0) == 0;
        if (!ok) error = std::string("cannot encode ") + path + ": " + IMG_GetError();
        if (ok) png.resize(std::size_t(SDL_RWtell(memory)));
        if (memory) SDL_RWclose(memory);
        std::string why;
        if (ok && !WriteWholeFile(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), false,
                                  why)) {
            ok = false;
            error = "cannot write " + path + " (" + why + ")";
        }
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
