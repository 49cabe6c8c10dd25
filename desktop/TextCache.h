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
        SDL_Texture* texture = nullptr;  // none from Find once the text's copies alone were drawn for a while
        float width = 0, height = 0;     // at the pixel size asked for
        const void* entry = nullptr;
    };
    // `text` at `pixelSize` (the font's em), wrapped at `wrapWidth` pixels when above 0.
    Rendered Get(const std::string& text, float pixelSize, bool bold, float wrapWidth = 0);
    // As Get, for a text drawn through AtSize (or Texture): a text that stands still keeps only the copy it is drawn
    // through, and its own texture, let go, is rendered again only where a draw needs it.
    Rendered Find(const std::string& text, float pixelSize, bool bold, float wrapWidth = 0);
    // The text's own texture, rendered again when it was let go.
    SDL_Texture* Texture(const Rendered& rendered);
    // The copy of `rendered` stretched to the size it lands at in `dest` (StretchedCopy.h), or its own texture where
    // no copy draws the same: another renderer, or a rect reaching past the screen of `screenWidth` × `screenHeight`.
    SDL_Texture* AtSize(const Rendered& rendered, const SDL_FRect& dest, int screenWidth, int screenHeight);
    // Frees the texts not drawn for a while, and the own textures of those drawn only through their copies for a
    // while, and closes the fonts not used for a while; called once a frame. Whether it freed any texture.
    bool EndFrame() { return FreeUnseenFor(kKeepFrames, true); }
    // Frees the texts and copies the last frame did not draw, and the own textures of texts it drew only through
    // their copies, and closes the fonts (a face and its tables weigh more than the texts they made), as the game
    // waits with the screen as it is. Whether it freed any texture.
    bool FreeUnseen();
    bool HasFont() const { return !regularPath.empty(); }

private:
    static constexpr long kKeepFrames = 120;  // two seconds unseen and a text is freed
    bool FreeUnseenFor(long frames, bool endsFrame);
    // The weight's font at `size`: one face for each weight, set to the size asked for, so that texts of many sizes
    // (a number growing in a tween, the clock beside its label) share its tables. Kept open between frames: opening
    // it and loading its tables again costs half a millisecond, at each move a counter shows.
    TTF_Font* Font(int size, bool bold);

    struct Copy {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    struct Entry {
        const std::string* key = nullptr;  // the text, then what it is rendered at
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0, size = 0, wrap = 0;
        bool bold = false;
        // The last frames it was drawn in, its own texture was drawn in and a copy was made from that (-1: not yet).
        long lastUsed = 0, textureUsed = -1, stretched = -1;
        // Copies by their whole-pixel size: a text growing in a tween leaves one at each size it passed.
        std::map<std::pair<int, int>, Copy> scaled;
    };
    struct Face {
        TTF_Font* font = nullptr;  // none once it would not open: it is not tried (and reported) again
        int size = 0;
        long lastUsed = 0;
    };
    // Renders the entry's own texture; false when it cannot.
    bool Render(Entry& entry);
    // The entry's own texture, rendered again when it was let go.
    SDL_Texture* Own(Entry& entry);
    void Free(Entry& entry);

    SDL_Renderer* renderer;
    bool software = false;
    std::string regularPath, boldPath;
    std::map<bool, Face> fonts;  // by boldness
    std::unordered_map<std::string, Entry> texts;
    long frame = 0;
};

}  // namespace desktop
