// TextCacheTest.cpp: texts the cache let go of while the game waited, with their fonts, come back with the same pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "desktop/DesktopPaths.h"
#include "desktop/TextCache.h"
#include "desktop/TextureCache.h"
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

// A tile's number, a counter's text in the other weight, a large digit.
const Text kTexts[] = {{"15", 40.5f, true, 43.9f}, {"Moves: 128", 20.2f, false, 23.8f}, {"7", 64.5f, true, 67.5f}};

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
    for (const Text& text : kTexts) {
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

// A text drawn as the board draws a tile's number: through its copy at the size it lands at, tinted and faded.
struct Placed {
    float x, y, pixels;
    Uint8 alpha;
};

std::vector<Uint32> DrawThrough(Screen& screen, desktop::TextCache& cache, const Text& text, const Placed& at) {
    SDL_SetRenderDrawColor(screen.renderer, 40, 30, 20, 255);
    SDL_RenderClear(screen.renderer);
    const desktop::TextCache::Rendered rendered = cache.Find(text.text, at.pixels, text.bold);
    EXPECT_NE(rendered.entry, nullptr) << text.text;
    const SDL_FRect dest{at.x, at.y, rendered.width, rendered.height};
    SDL_Texture* copy = cache.AtSize(rendered, dest, kWidth, kHeight);
    SDL_SetTextureColorMod(copy, 250, 220, 160);
    SDL_SetTextureAlphaMod(copy, at.alpha);
    SDL_RenderCopyF(screen.renderer, copy, nullptr, &dest);
    SDL_SetTextureAlphaMod(copy, 255);
    return screen.Pixels();
}

// What a cache that never let anything go draws.
std::vector<Uint32> Fresh(const Text& text, const Placed& at) {
    const desktop::DesktopPaths paths;
    Screen screen;
    desktop::TextCache cache(screen.renderer, paths.FontFile(false), paths.FontFile(true));
    return DrawThrough(screen, cache, text, at);
}

TEST(TextCache, ATextShownThroughItsCopyKeepsOnlyTheCopyWhileStillAndStillMovesFadesAndGrows) {
    const desktop::DesktopPaths paths;
    for (const Text& text : kTexts) {
        SCOPED_TRACE(text.text);
        Screen screen;
        desktop::TextCache cache(screen.renderer, paths.FontFile(false), paths.FontFile(true));
        const Placed still{12.5f, 20.25f, text.pixels, 255};
        const std::vector<Uint32> first = DrawThrough(screen, cache, text, still);
        EXPECT_EQ(first, Fresh(text, still));

        // The wait lets the text's own texture go; the copy alone draws it, with nothing rendered again.
        cache.EndFrame();
        EXPECT_TRUE(cache.FreeUnseen()) << "the text's own texture is kept beside its copy";
        EXPECT_EQ(cache.Find(text.text, text.pixels, text.bold).texture, nullptr);
        // Moving (the copy lands at other fractions of a pixel) and fading also draw from the copy alone.
        const Placed moved{30.75f, 41.5f, text.pixels, 255}, faded{12.5f, 20.25f, text.pixels, 120};
        const std::vector<Uint32> movedPixels = Fresh(text, moved), fadedPixels = Fresh(text, faded);
        const long uploads = desktop::TextureCache::Uploads();
        EXPECT_EQ(DrawThrough(screen, cache, text, still), first);
        cache.EndFrame();
        EXPECT_FALSE(cache.FreeUnseen()) << "nothing more to let go";
        EXPECT_EQ(DrawThrough(screen, cache, text, moved), movedPixels);
        cache.EndFrame();
        EXPECT_EQ(DrawThrough(screen, cache, text, faded), fadedPixels);
        EXPECT_EQ(desktop::TextureCache::Uploads(), uploads) << "a text standing still was rendered again";

        // A size no copy has yet is stretched from the text rendered again, with its fonts opened anew.
        cache.EndFrame();
        const Placed grown{12.5f, 20.25f, text.grown, 255};
        EXPECT_EQ(DrawThrough(screen, cache, text, grown), Fresh(text, grown));
        EXPECT_NE(desktop::TextureCache::Uploads(), uploads);

        // Its own texture, as an outline's halo draws it, comes back with the same pixels.
        cache.EndFrame(), cache.EndFrame();
        EXPECT_TRUE(cache.FreeUnseen());
        SDL_SetRenderDrawColor(screen.renderer, 40, 30, 20, 255);
        SDL_RenderClear(screen.renderer);
        const desktop::TextCache::Rendered rendered = cache.Find(text.text, text.pixels, text.bold);
        SDL_Texture* own = cache.Texture(rendered);
        ASSERT_NE(own, nullptr);
        const SDL_FRect dest{12.5f, 20.25f, rendered.width, rendered.height};
        SDL_RenderCopyF(screen.renderer, own, nullptr, &dest);
        const std::vector<Uint32> halo = screen.Pixels();
        Screen freshScreen;
        desktop::TextCache fresh(freshScreen.renderer, paths.FontFile(false), paths.FontFile(true));
        SDL_SetRenderDrawColor(freshScreen.renderer, 40, 30, 20, 255);
        SDL_RenderClear(freshScreen.renderer);
        SDL_RenderCopyF(freshScreen.renderer, fresh.Get(text.text, text.pixels, text.bold).texture, nullptr, &dest);
        EXPECT_EQ(halo, freshScreen.Pixels());
    }
}

// A number standing still for longer than the cache keeps what is unseen, then growing in a tween, frame by frame.
TEST(TextCache, ATweenLongAfterTheTextWasRenderedStretchesItsCopiesFromOneRenderingAgain) {
    const desktop::DesktopPaths paths;
    Screen screen;
    desktop::TextCache cache(screen.renderer, paths.FontFile(false), paths.FontFile(true));
    const Text seven{"7", 60.5f, true, 0};
    for (int frame = 0; frame < 200; ++frame, cache.EndFrame()) DrawThrough(screen, cache, seven, {20, 10, 60.5f, 255});
    const desktop::TextCache::Rendered still = cache.Find(seven.text, 60.5f, seven.bold);
    const long uploads = desktop::TextureCache::Uploads();
    std::set<std::pair<int, int>> sizes;  // the new sizes it lands at
    for (float pixels = 60.6f; pixels < 64; pixels += 0.05f, cache.EndFrame()) {
        const desktop::TextCache::Rendered rendered = cache.Find(seven.text, pixels, seven.bold);
        if (int(rendered.width) != int(still.width) || int(rendered.height) != int(still.height))
            sizes.insert({int(rendered.width), int(rendered.height)});
        DrawThrough(screen, cache, seven, {20, 10, pixels, 255});
    }
    ASSERT_GT(sizes.size(), 2u);
    EXPECT_EQ(desktop::TextureCache::Uploads() - uploads, long(sizes.size()) + 1)
        << "a copy for each size the tween passes, and the number rendered once";
}

// One face of each weight serves every size: set to a size after others, it draws as a face opened at that size.
TEST(TextCache, AFontSetToAnotherSizeDrawsAsOneOpenedAtIt) {
    const desktop::DesktopPaths paths;
    struct Case {
        const char* text;
        bool bold;
        float pixels;
        std::vector<float> before;  // the sizes the face was set to first
    };
    const Case cases[] = {{"Moves: 128", true, 20, {24, 16}},
                          {"00:59", true, 24, {100, 4, 20}},
                          {"Level", false, 19, {64}},
                          {"You may also like", false, 32, {12, 40, 28}}};
    auto draw = [&](const Case& c, const std::vector<float>& sizes) {
        Screen screen;
        desktop::TextCache cache(screen.renderer, paths.FontFile(false), paths.FontFile(true));
        for (float size : sizes) cache.Get("Size 1234567890", size, c.bold);
        SDL_SetRenderDrawColor(screen.renderer, 40, 30, 20, 255);
        SDL_RenderClear(screen.renderer);
        const desktop::TextCache::Rendered rendered = cache.Get(c.text, c.pixels, c.bold);
        EXPECT_NE(rendered.texture, nullptr);
        const SDL_FRect dest{3, 7, rendered.width, rendered.height};
        SDL_RenderCopyF(screen.renderer, rendered.texture, nullptr, &dest);
        return screen.Pixels();
    };
    for (const Case& c : cases) EXPECT_EQ(draw(c, c.before), draw(c, {})) << c.text;
}

}  // namespace
}  // namespace desktoptest
