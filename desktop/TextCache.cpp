// TextCache.cpp: finding the fonts, rendering texts and letting unused ones go.
#include "desktop/TextCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "desktop/TextureCache.h"
#include "engine/Log.h"

namespace desktop {

namespace {
constexpr int kSizeStep = 4;
constexpr int kLargestSize = 512;
constexpr long kKeepFrames = 120;  // two seconds unseen and a text is freed
}  // namespace

std::string TextCache::FindFont(bool bold) {
    const std::string file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    const std::string usual = "/usr/share/fonts/truetype/dejavu/" + file;
    std::error_code ec;
    if (std::filesystem::exists(usual, ec)) return usual;
    // Other systems keep their fonts elsewhere below the same root.
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        auto it = std::filesystem::recursive_directory_iterator(root, ec);
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == file) return it->path().string();
    }
    return "";
}

TextCache::TextCache(SDL_Renderer* r) : renderer(r) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        eng::Log::Error(std::string("Text rendering is unavailable: ") + TTF_GetError());
        return;
    }
    regularPath = FindFont(false);
    boldPath = FindFont(true);
    if (boldPath.empty()) boldPath = regularPath;
    if (regularPath.empty()) eng::Log::Error("No DejaVu Sans font found: texts will not be drawn");
}

TextCache::~TextCache() {
    for (auto& [key, entry] : texts) SDL_DestroyTexture(entry.texture);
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
    return {entry.texture, entry.width * scale, entry.height * scale};
}

void TextCache::EndFrame() {
    ++frame;
    for (auto it = texts.begin(); it != texts.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
