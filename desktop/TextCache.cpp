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
}  // namespace

TextCache::TextCache(SDL_Renderer* r, const std::string& regularFont, const std::string& boldFont) : renderer(r) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        eng::Log::Error(std::string("Text rendering is unavailable: ") + TTF_GetError());
        return;
    }
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    std::error_code ec;
    if (std::filesystem::is_regular_file(regularFont, ec)) regularPath = regularFont;
    boldPath = std::filesystem::is_regular_file(boldFont, ec) ? boldFont : regularPath;
    if (regularPath.empty()) eng::Log::Error("The font " + regularFont + " is missing: texts will not be drawn");
}

TextCache::~TextCache() {
    for (auto& [key, entry] : texts) Free(entry);
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int size, bool bold) {
    auto key = std::make_pair(size, bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? boldPath : regularPath).c_str(), size);
    if (!font) eng::Log::Error(std::string("Cannot open the font: ") + TTF_GetError());
    fonts[key] = font;
    return font;
}

TextCache::Rendered TextCache::Get(const std::string& text, float pixelSize, bool bold, float wrapWidth) {
    if (text.empty() || !HasFont() || !(pixelSize >= 1)) return {};
    int size = std::clamp(int(std::ceil(pixelSize / kSizeStep)) * kSizeStep, kSizeStep, kLargestSize);
    float scale = pixelSize / float(size);
    int wrap = wrapWidth > 0 ? std::max(1, int(wrapWidth / scale)) : 0;
    std::string key = text;
    key += '\x1f' + std::to_string(size) + (bold ? "b" : "r") + std::to_string(wrap);
    Entry& entry = texts[key];
    if (!entry.texture) {
        TTF_Font* font = Font(size, bold);
        if (!font) return {};
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surface = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, Uint32(wrap))
                                        : TTF_RenderUTF8_Blended(font, text.c_str(), white);
        if (!surface) {
            texts.erase(key);
            return {};
        }
        entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
        TextureCache::CountUpload();
        entry.width = surface->w;
        entry.height = surface->h;
        entry.size = size;
        SDL_FreeSurface(surface);
        if (!entry.texture) {
            texts.erase(key);
            return {};
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    entry.lastUsed = frame;
    return {entry.texture, entry.width * scale, entry.height * scale, &entry};
}

void TextCache::Free(Entry& entry) {
    SDL_DestroyTexture(entry.texture);
    for (auto& [size, copy] : entry.scaled) SDL_DestroyTexture(copy.texture);
    entry.scaled.clear();
}

SDL_Texture* TextCache::AtSize(const Rendered& rendered, const SDL_FRect& dest, int screenWidth, int screenHeight) {
    auto* entry = static_cast<Entry*>(const_cast<void*>(rendered.entry));
    if (!software || !entry || rendered.texture != entry->texture) return rendered.texture;
    int w = 0, h = 0;
    if (!StretchedSize(dest, entry->width, entry->height, screenWidth, screenHeight, w, h)) return rendered.texture;
    Copy& copy = entry->scaled[{w, h}];
    if (!copy.texture) copy.texture = MakeStretchedCopy(renderer, entry->texture, w, h);
    if (!copy.texture) {
        entry->scaled.erase({w, h});
        return rendered.texture;
    }
    copy.lastUsed = frame;
    return copy.texture;
}

bool TextCache::FreeUnseen() {
    const bool freed = FreeUnseenFor(1, false);
    // A font that would not open stays marked, so that it is not tried (and reported) again at every wait.
    std::erase_if(fonts, [](auto& font) {
        if (font.second) TTF_CloseFont(font.second);
        return font.second != nullptr;
    });
    return freed;
}

bool TextCache::FreeUnseenFor(long frames, bool endsFrame) {
    if (endsFrame) ++frame;
    const std::size_t before = texts.size();
    bool freedCopy = false;
    auto unseen = [this, frames, &freedCopy](auto& entry) {
        if (frame - entry.second.lastUsed <= frames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return freedCopy = true;
    };
    for (auto it = texts.begin(); it != texts.end();) {
        if (frame - it->second.lastUsed > frames) {
            Free(it->second);
            it = texts.erase(it);
        } else {
            std::erase_if(it->second.scaled, unseen);
            ++it;
        }
    }
    return freedCopy || texts.size() != before;
}

}  // namespace desktop
