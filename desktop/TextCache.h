// TextCache.h: texts rendered with the game's fonts into textures, kept while they are drawn.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>
#include <SDL_ttf.h>

namespace desktop {

// Texts are rendered in white and tinted when drawn, so that a colour change (a tile standing in
// place) costs nothing. Sizes are rounded up to steps of 4 pixels and drawn scaled, so that a text
// growing in a tween does not render a new texture each frame.
class TextCache {
public:
    // The font files, regular and bold; without the bold one, bold texts are drawn regular.
    TextCache(SDL_Renderer* renderer, const std::string& regularFont, const std::string& boldFont);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Rendered {
        SDL_Texture* texture = nullptr;
        float width = 0, height = 0;  // at the pixel size asked for
        const void* entry = nullptr;
    };
    // `text` at `pixelSize` (the font's em), wrapped at `wrapWidth` pixels when above 0.
    Rendered Get(const std::string& text, float pixelSize, bool bold, float wrapWidth = 0);
    // The copy of `rendered` stretched to the size it lands at in `dest` (StretchedCopy.h), or its own texture where
    // no copy draws the same: another renderer, or a rect reaching past the screen of `screenWidth` × `screenHeight`.
    SDL_Texture* AtSize(const Rendered& rendered, const SDL_FRect& dest, int screenWidth, int screenHeight);
    // Frees the texts not drawn for a while; called once a frame. Whether it freed any.
    bool EndFrame() { return FreeUnseenFor(kKeepFrames, true); }
    // Frees the texts and copies the last frame did not draw, and closes the fonts (their faces and glyphs weigh more
    // than the texts they made), as the game waits with the screen as it is. Whether it freed any text or copy.
    bool FreeUnseen();
    bool HasFont() const { return !regularPath.empty(); }

private:
    static constexpr long kKeepFrames = 120;  // two seconds unseen and a text is freed
    bool FreeUnseenFor(long frames, bool endsFrame);
    TTF_Font* Font(int size, bool bold);

    struct Copy {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0, size = 0;
        long lastUsed = 0;
        // Copies by their whole-pixel size: a text growing in a tween leaves one at each size it passed.
        std::map<std::pair<int, int>, Copy> scaled;
    };
    void Free(Entry& entry);

    SDL_Renderer* renderer;
    bool software = false;
    std::string regularPath, boldPath;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::unordered_map<std::string, Entry> texts;
    long frame = 0;
};

}  // namespace desktop
