// BackdropTest.cpp: the backdrop stretched from its small picture looks as the renderer's own smooth stretch of it,
// and the renderer is never handed the picture nor a copy at the screen's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "desktop/Backdrop.h"
#include "desktop/DrawList.h"
#include "desktop/Sprites.h"
#include "desktop/TextureCache.h"
#include "engine/Render.h"

namespace desktoptest {
namespace {

// Smooth grain that a stretch sampled a pixel off, or mixed the wrong way, shows.
eng::Texture Grain(int width, int height) {
    eng::Texture texture;
    texture.width = width, texture.height = height;
    auto pixels = std::make_shared<std::vector<unsigned char>>(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &(*pixels)[(std::size_t(y) * width + x) * 4];
            p[0] = static_cast<unsigned char>(x * 41 + y * 7), p[1] = static_cast<unsigned char>(y * 67 + x * 3);
            p[2] = static_cast<unsigned char>((x * y) * 13), p[3] = 255;
        }
    texture.pixels = std::move(pixels);
    return texture;
}

struct Screen {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Screen(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Screen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Uint32 At(int x, int y) const {
        return *reinterpret_cast<const Uint32*>(static_cast<const char*>(surface->pixels) + y * surface->pitch + x * 4);
    }
};

struct Size {
    int pictureWidth, pictureHeight, width, height;
};

class StretchedBackdrop : public ::testing::TestWithParam<Size> {};

TEST_P(StretchedBackdrop, LooksAsTheRenderersOwnSmoothStretchAndIsNeverUploaded) {
    const Size size = GetParam();
    Screen ours(size.width, size.height), theirs(size.width, size.height);
    desktop::Sprites sprites(ours.renderer);
    const eng::Texture picture = Grain(size.pictureWidth, size.pictureHeight);
    sprites.Register(
        "table", [&picture] { return picture; }, 0);
    desktop::Backdrop backdrop(ours.renderer);
    const long uploads = desktop::TextureCache::Uploads();
    desktop::DrawList list(true);
    backdrop.Draw(list, sprites, "table", size.width, size.height);
    list.Replay(ours.renderer);
    EXPECT_EQ(desktop::TextureCache::Uploads(), uploads) << "the renderer holds no copy of the picture";

    SDL_Texture* texture =
        desktop::TextureCache::Upload(theirs.renderer, picture.width, picture.height, picture.pixels->data());
    SDL_RenderCopy(theirs.renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(theirs.renderer);
    SDL_RenderFlush(ours.renderer);
    int worst = 0;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            for (int shift : {0, 8, 16})
                worst = std::max(worst,
                                 std::abs(int((ours.At(x, y) >> shift) & 255) - int((theirs.At(x, y) >> shift) & 255)));
    // At a scale of a fraction the renderer's places between pixels fall a few hundredths of a pixel from ours: with
    // the grain's steep steps, that is a few levels.
    EXPECT_LE(worst, 4) << "no channel of any pixel differs by more than the place sampled rounds";
    SDL_DestroyTexture(texture);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StretchedBackdrop,
                         ::testing::Values(Size{27, 48, 54, 96},    // twice, as a phone screen has it
                                           Size{27, 48, 108, 192},  // four times
                                           Size{30, 20, 97, 61},    // by a fraction
                                           Size{40, 40, 40, 40}));  // at its own size

}  // namespace
}  // namespace desktoptest
