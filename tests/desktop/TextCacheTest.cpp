// TextCacheTest.cpp: texts the cache let go of while the game waited, with their fonts, come back with the same pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "desktop/DesktopPaths.h"
#include "desktop/TextCache.h"
#include "tests/desktop/SoftwareScreen.h"

namespace desktoptest {
namespace {

constexpr int kWidth = 200, kHeight = 120;

// SDL's software renderer drawing into memory, as the game's window has it.
struct Screen : SoftwareScreen {
    Screen() : SoftwareScreen(kWidth, kHeight) {}
};

// A tile's number as the board draws it: stretched to the size it lands at, through the copy made for that size.
struct Text {
    const char* text;
    float pixels;
    bool bold;
    float grown;  // a size the text passes in a tween, rendered at the same font size and drawn a few pixels larger
};

std::vector<Uint32> Draw(Screen& screen, desktop::TextCache& cache, const Text& text) {
    SDL_SetRenderDrawColor(screen.renderer, 40, 30, 20, 255);
    SDL_RenderClear(screen.renderer);
    const desktop::TextCache::Rendered rendered = cache.Get(text.text, text.pixels, text.bold);
    EXPECT_NE(rendered.texture, nullptr) << text.text;
    const SDL_FRect dest{12.5f, 20.25f, rendered.width, rendered.height};
    SDL_Texture* copy = cache.AtSize(rendered, dest, kWidth, kHeight);
    EXPECT_NE(copy, rendered.texture) << text.text << ": drawn without a copy at its size";
    SDL_SetTextureColorMod(copy, 250, 220, 160);
    SDL_RenderCopyF(screen.renderer, copy, nullptr, &dest);
    // The other weight's text too, as the plain texture the menus draw.
    const desktop::TextCache::Rendered other = cache.Get("Level", 19, !text.bold);
    const SDL_FRect below{10, 80, other.width, other.height};
    SDL_RenderCopyF(screen.renderer, other.texture, nullptr, &below);
    return screen.Pixels();
}

TEST(TextCache, TextsMadeAgainAfterTheWaitLetTheirFontsAndCopiesGoHaveTheSamePixels) {
    const desktop::DesktopPaths paths;
    const Text texts[] = {{"15", 40.5f, true, 43.9f}, {"Moves: 128", 20.2f, false, 23.8f}, {"7", 64.5f, true, 67.5f}};
    for (const Text& text : texts) {
        SCOPED_TRACE(text.text);
        Screen screen;
        desktop::TextCache cache(screen.renderer, paths.FontFile(false), paths.FontFile(true));
        ASSERT_TRUE(cache.HasFont());
        const std::vector<Uint32> first = Draw(screen, cache, text);

        // Still shown while the game waits: the texture and its copy stay, the fonts close.
        cache.EndFrame();
        EXPECT_FALSE(cache.FreeUnseen());
        EXPECT_EQ(Draw(screen, cache, text), first);

        // A text growing in a tween leaves a copy at each size; the wait lets go of those not shown.
        const Text grownText{text.text, text.grown, text.bold, 0};
        cache.EndFrame();
        const std::vector<Uint32> grown = Draw(screen, cache, grownText);
        cache.EndFrame();
        EXPECT_EQ(Draw(screen, cache, grownText), grown);
        cache.EndFrame();
        EXPECT_TRUE(cache.FreeUnseen()) << "the copy of the size passed is kept";
        EXPECT_EQ(Draw(screen, cache, grownText), grown);

        // Not shown for a while, the text goes too, and is rendered again with fonts opened anew.
        cache.EndFrame(), cache.EndFrame();
        EXPECT_TRUE(cache.FreeUnseen());
        EXPECT_EQ(Draw(screen, cache, text), first);
    }
}

}  // namespace
}  // namespace desktoptest
