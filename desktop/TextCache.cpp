// TextCache.cpp: opening the fonts, rendering texts and letting unused ones go.
#include "desktop/TextCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "desktop/StretchedCopy.h"
#include "desktop/TextureCache.h"
#include "engine/Log.h"

namespace desktop {

namespace {
constexpr int kSizeStep = 4;
constexpr int kLargestSize = 512;
// Render cuts the key at the last mark, so a text that holds this character itself still comes
// back whole: what follows the mark is just digits and a letter.
constexpr char kKeyMark = '\x1f';  // ends the text in a text's key
}  // namespace

// When SDL_ttf will not start, this returns with both paths empty, so HasFont is false and Find
// turns texts away before a font is touched.
TextCache::TextCache(SDL_Renderer* r, const std::string& regularFont, const std::string& boldFont) : renderer(r) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        eng::Log::Error(std::string("Text rendering is unavailable: ") + TTF_GetError());
        return;
    }
    // If the renderer cannot be queried, `software` stays false and AtSize hands out the text's
    // own texture.
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    std::error_code ec;
    if (std::filesystem::is_regular_file(regularFont, ec)) regularPath = regularFont;
    boldPath = std::filesystem::is_regular_file(boldFont, ec) ? boldFont : regularPath;
    if (regularPath.empty()) eng::Log::Error("The font " + regularFont + " is missing: texts will not be drawn");
}

// The textures belong to the renderer, so the cache has to be destroyed before the renderer is.
TextCache::~TextCache() {
    for (auto& [key, entry] : texts) Free(entry);
    for (auto& [bold, face] : fonts) TTF_CloseFont(face.font);
}

TTF_Font* TextCache::Font(int size, bool bold) {
    auto [it, added] = fonts.try_emplace(bold);
    Face& face = it->second;
    if (added) {
        face.font = TTF_OpenFont((bold ? boldPath : regularPath).c_str(), size);
        face.size = size;
        if (!face.font) eng::Log::Error(std::string("Cannot open the font: ") + TTF_GetError());
    }
    if (!face.font) return nullptr;
    // The face is shared by all sizes of its weight. `face.size` changes only after the call
    // succeeds, so it never names a size that failed to be set.
    if (face.size != size) {
        if (TTF_SetFontSize(face.font, size) != 0) {
            eng::Log::Error(std::string("Cannot size the font: ") + TTF_GetError());
            return nullptr;
        }
        face.size = size;
    }
    face.lastUsed = frame;
    return face.font;
}

// Overwrites `entry.texture` without freeing it, so it is called just for a new entry or one whose
// texture was let go. The text is read back from the key, which saves a second copy of it in the
// entry.
bool TextCache::Render(Entry& entry) {
    TTF_Font* font = Font(entry.size, entry.bold);
    if (!font) return false;
    const std::string text = entry.key->substr(0, entry.key->rfind(kKeyMark));
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = entry.wrap > 0
                               ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, Uint32(entry.wrap))
                               : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!surface) return false;
    entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
    TextureCache::CountUpload();
    // The measures stay in the entry after its texture is let go: Find and AtSize work from them
    // without rendering again.
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.texture) return false;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    return true;
}

TextCache::Rendered TextCache::Find(const std::string& text, float pixelSize, bool bold, float wrapWidth) {
    // Written as a negated comparison so that a NaN size is refused too.
    if (text.empty() || !HasFont() || !(pixelSize >= 1)) return {};
    // Asked for 21 pixels, 21 / 4 rounds up to 6 steps, so the text renders at 24 and is drawn at
    // a scale of 0.875. Above 512 the scale exceeds 1: 600 renders at 512 and is drawn enlarged.
    int size = std::clamp(int(std::ceil(pixelSize / kSizeStep)) * kSizeStep, kSizeStep, kLargestSize);
    float scale = pixelSize / float(size);
    // The wrap width is turned into pixels of the rendered size: 210 at a scale of 0.875 becomes
    // 240. It is kept at 1 or more because 0 means no wrapping.
    int wrap = wrapWidth > 0 ? std::max(1, int(wrapWidth / scale)) : 0;
    std::string key = text;
    // "Hi" in bold at 21 pixels wrapped at 210 gets the mark and "24b240" after it, the same key
    // as at 24 pixels wrapped at 240, so both share one entry.
    key += kKeyMark + std::to_string(size) + (bold ? "b" : "r") + std::to_string(wrap);
    auto [it, added] = texts.try_emplace(std::move(key));
    Entry& entry = it->second;
    if (added) {
        // An unordered_map keeps its elements in place when it grows, so this pointer to the key,
        // and the entry pointer handed out in Rendered, hold until the entry is erased.
        entry.key = &it->first, entry.size = size, entry.wrap = wrap, entry.bold = bold;
        if (!Render(entry)) {
            texts.erase(it);
            return {};
        }
    }
    entry.lastUsed = frame;
    return {entry.texture, entry.width * scale, entry.height * scale, &entry};
}

TextCache::Rendered TextCache::Get(const std::string& text, float pixelSize, bool bold, float wrapWidth) {
    Rendered rendered = Find(text, pixelSize, bold, wrapWidth);
    if (rendered.entry) rendered.texture = Texture(rendered);
    return rendered.texture ? rendered : Rendered{};
}

SDL_Texture* TextCache::Own(Entry& entry) { return entry.texture || Render(entry) ? entry.texture : nullptr; }

// Marks the own texture as drawn in this frame, which is what keeps FreeUnseenFor from letting it
// go.
SDL_Texture* TextCache::Texture(const Rendered& rendered) {
    auto* entry = static_cast<Entry*>(const_cast<void*>(rendered.entry));
    SDL_Texture* texture = entry ? Own(*entry) : nullptr;
    if (texture) entry->textureUsed = frame;
    return texture;
}

// Leaves `entry.texture` dangling, so the entry must be erased or never used again after this.
void TextCache::Free(Entry& entry) {
    SDL_DestroyTexture(entry.texture);
    for (auto& [size, copy] : entry.scaled) SDL_DestroyTexture(copy.texture);
    entry.scaled.clear();
}

SDL_Texture* TextCache::AtSize(const Rendered& rendered, const SDL_FRect& dest, int screenWidth, int screenHeight) {
    auto* entry = static_cast<Entry*>(const_cast<void*>(rendered.entry));
    if (!software || !entry) return Texture(rendered);
    int w = 0, h = 0;
    if (!StretchedSize(dest, entry->width, entry->height, screenWidth, screenHeight, w, h)) return Texture(rendered);
    // Adds an empty copy when this size is new; it is filled below or erased again.
    Copy& copy = entry->scaled[{w, h}];
    if (!copy.texture) {
        // Taken through Own, not Texture: making a copy does not count as drawing the own texture,
        // so FreeUnseen can let it go as soon as the copy stands in for it.
        SDL_Texture* source = Own(*entry);
        copy.texture = source ? MakeStretchedCopy(renderer, source, w, h) : nullptr;
        entry->stretched = frame;
    }
    if (!copy.texture) {
        entry->scaled.erase({w, h});
        return Texture(rendered);
    }
    copy.lastUsed = frame;
    return copy.texture;
}

bool TextCache::FreeUnseen() {
    // EndFrame has already moved the counter on, so what the last frame drew has an age of 1 and
    // stays; anything older goes.
    const bool freed = FreeUnseenFor(1, false);
    // A font that would not open stays marked, so that it is not tried (and reported) again at every wait.
    std::erase_if(fonts, [](auto& face) {
        if (face.second.font) TTF_CloseFont(face.second.font);
        return face.second.font != nullptr;
    });
    return freed;
}

// Ages are counted in frames and must exceed `frames`: with 120, a text last drawn in frame 10
// goes when the counter reaches 131. Closed fonts do not count in the result.
bool TextCache::FreeUnseenFor(long frames, bool endsFrame) {
    if (endsFrame) {
        ++frame;
        // A font not used for a while opens again when a text needs it.
        std::erase_if(fonts, [this, frames](auto& face) {
            if (!face.second.font || frame - face.second.lastUsed <= frames) return false;
            TTF_CloseFont(face.second.font);
            return true;
        });
    }
    const std::size_t before = texts.size();
    bool freedTexture = false;
    auto unseen = [this, frames, &freedTexture](auto& entry) {
        if (frame - entry.second.lastUsed <= frames) return false;
        SDL_DestroyTexture(entry.second.texture);
        // Assigns and returns true, so the copy just destroyed is also erased from the map.
        return freedTexture = true;
    };
    for (auto it = texts.begin(); it != texts.end();) {
        Entry& entry = it->second;
        if (frame - entry.lastUsed > frames) {
            Free(entry);
            it = texts.erase(it);
            continue;
        }
        std::erase_if(entry.scaled, unseen);
        // Drawn only through its copies, its own texture goes: on a still screen at once, and else once no copy was
        // made from it for a while either (a tween stretches a text to a new size in each frame it runs).
        const long used = endsFrame ? std::max(entry.textureUsed, entry.stretched) : entry.textureUsed;
        // The -1 of a texture never drawn matters here: with a text first drawn through a copy in
        // frame 0, FreeUnseen at frame 1 finds an age of 2 and frees the texture, where a start at
        // 0 would keep it.
        if (entry.texture && frame - used > frames) {
            SDL_DestroyTexture(entry.texture);
            entry.texture = nullptr;
            freedTexture = true;
        }
        ++it;
    }
    return freedTexture || texts.size() != before;
}

}  // namespace desktop
