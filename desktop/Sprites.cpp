// Sprites.cpp: registered pictures and the plain shapes drawn for other names.
#include "desktop/Sprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/TextureCache.h"

namespace desktop {

namespace {

constexpr int kShapeSize = 64;

// A white rounded square of `radius` pixels at the corners, its edge smoothed over one pixel.
Sprite MakeRounded(SDL_Renderer* renderer, float radius) {
    std::vector<unsigned char> pixels(kShapeSize * kShapeSize * 4);
    const float half = kShapeSize / 2.0f;
    for (int y = 0; y < kShapeSize; ++y)
        for (int x = 0; x < kShapeSize; ++x) {
            // Distance outside the rounded square, by the usual rounded-box formula.
            float px = std::fabs(x + 0.5f - half) - (half - radius);
            float py = std::fabs(y + 0.5f - half) - (half - radius);
            float outside =
                std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) + std::min(std::max(px, py), 0.0f) - radius;
            float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
            unsigned char* p = &pixels[(y * kShapeSize + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<unsigned char>(alpha * 255 + 0.5f);
        }
    return {TextureCache::Upload(renderer, kShapeSize, kShapeSize, pixels.data()), kShapeSize, kShapeSize,
            static_cast<int>(std::ceil(radius)), 0};
}

bool IsRound(const std::string& name) {
    for (const char* word : {"circle", "round", "dot", "disc"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

Sprites::Sprites(SDL_Renderer* r) : renderer(r) {
    panel = MakeRounded(renderer, 24);
    disc = MakeRounded(renderer, kShapeSize / 2.0f);
}

Sprites::~Sprites() {
    SDL_DestroyTexture(panel.texture);
    SDL_DestroyTexture(disc.texture);
    for (auto& [name, sprite] : named) SDL_DestroyTexture(sprite.texture);
}

void Sprites::Register(const std::string& name, const eng::Texture& texture, int border, float pixelsPerUnit) {
    if (!texture.pixels || texture.width <= 0 || texture.height <= 0 ||
        texture.pixels->size() < std::size_t(texture.width) * std::size_t(texture.height) * 4)
        return;
    SDL_Texture* copy = TextureCache::Upload(renderer, texture.width, texture.height, texture.pixels->data());
    if (!copy) return;
    auto [it, added] = named.try_emplace(name);
    if (!added) SDL_DestroyTexture(it->second.texture);
    border = std::clamp(border, 0, std::min(texture.width, texture.height) / 2);
    it->second = {copy, texture.width, texture.height, border, pixelsPerUnit};
}

const Sprite& Sprites::Get(const std::string& name) const {
    if (auto it = named.find(name); it != named.end()) return it->second;
    return IsRound(name) ? disc : panel;
}

}  // namespace desktop
