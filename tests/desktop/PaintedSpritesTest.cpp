// PaintedSpritesTest.cpp: a sprite painted when first asked for is painted once and again only after it was let go
// unseen, and the latest registration wins.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "desktop/Sprites.h"
#include "engine/Render.h"

namespace desktoptest {
namespace {

// `size` pixels square of one colour.
eng::Texture Plain(int size, unsigned char red) {
    eng::Texture texture;
    texture.width = texture.height = size;
    auto pixels = std::make_shared<std::vector<unsigned char>>(std::size_t(size) * size * 4, 255);
    for (std::size_t i = 0; i < pixels->size(); i += 4) (*pixels)[i] = red;
    texture.pixels = std::move(pixels);
    return texture;
}

// The red of the sprite's top-left pixel, as the renderer holds it.
int RedOf(SDL_Renderer* renderer, const desktop::Sprite& sprite) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, sprite.texture, nullptr, nullptr);
    Uint32 pixel = 0;
    SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return int((pixel >> 16) & 0xff);
}

TEST(PaintedSprites, APictureIsPaintedWhenAskedForKeptWhileDrawnAndALaterRegistrationReplacesIt) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        desktop::Sprites sprites(renderer);
        int painted = 0;
        sprites.Register(
            "star", [&painted] { return ++painted, Plain(8, 200); }, 2);
        EXPECT_TRUE(sprites.IsRegistered("star"));
        EXPECT_EQ(painted, 0) << "painted before anything asked for it";
        EXPECT_EQ(RedOf(renderer, sprites.Get("star")), 200);
        EXPECT_EQ(sprites.Get("star").border, 2);
        EXPECT_EQ(RedOf(renderer, sprites.Get("star")), 200);
        EXPECT_EQ(painted, 1);

        // Drawn on the last frame it stays; unseen for a frame more, it goes as the game waits, and comes back the
        // same.
        sprites.EndFrame();
        EXPECT_FALSE(sprites.FreeUnseen());
        sprites.EndFrame();
        EXPECT_TRUE(sprites.FreeUnseen());
        EXPECT_EQ(painted, 1);
        EXPECT_TRUE(sprites.IsRegistered("star"));
        EXPECT_EQ(RedOf(renderer, sprites.Get("star")), 200);
        EXPECT_EQ(painted, 2);

        // A picture registered over an unpainted one, and a painter over a painted one: the latest is drawn.
        sprites.Register(
            "gear", [&painted] { return ++painted, Plain(8, 10); }, 0);
        sprites.Register("gear", Plain(8, 90), 0);
        EXPECT_EQ(RedOf(renderer, sprites.Get("gear")), 90);
        sprites.Register(
            "star", [] { return Plain(8, 140); }, 0);
        EXPECT_EQ(RedOf(renderer, sprites.Get("star")), 140);
        EXPECT_EQ(painted, 2);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace desktoptest
