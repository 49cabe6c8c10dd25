// Sprites.cpp: registered pictures and the plain shapes drawn for other names.
#include "desktop/Sprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/Draw.h"
#include "desktop/DrawList.h"
#include "desktop/StretchedCopy.h"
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
            // The alpha falls from 1 to 0 over the half pixel on either side of the edge. With
            // radius 24 the pixel at x 0, y 32 has px 23.5 and py -7.5, so outside is -0.5 and it
            // is opaque; the corner pixel has 23.5 both ways, lies about 9.2 outside and is clear.
            float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
            unsigned char* p = &pixels[(y * kShapeSize + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<unsigned char>(alpha * 255 + 0.5f);
        }
    Sprite rounded;
    rounded.texture = TextureCache::Upload(renderer, kShapeSize, kShapeSize, pixels.data());
    rounded.width = rounded.height = kShapeSize;
    // The border takes in the whole rounded part, so the corners lie where nothing is stretched.
    // At radius 32 the two borders meet in the middle of the 64 pixels.
    rounded.border = static_cast<int>(std::ceil(radius));
    return rounded;
}

// An opaque picture as a texture whose pixels stay readable where `argb` points, `pitch` of them a row: SDL's
// software renderer keeps a streaming texture's pixels where its lock points, so the one copy serves both the
// renderer and the painter of a sliced picture. Null where the renderer gives no pixels to write.
SDL_Texture* UploadReadable(SDL_Renderer* renderer, int width, int height, const unsigned char* rgba,
                            const std::uint32_t*& argb, int& pitch) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int bytes = 0;
    // Rows must be a whole number of pixels long, since the pitch is handed back in pixels.
    // Failing here leaves argb and pitch as the caller set them.
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &bytes) != 0 || bytes % 4 != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(pixels) + std::size_t(y) * bytes);
        // Bytes 10, 20, 30, 255 become 0xFF0A141E.
        for (int x = 0; x < width; ++x, rgba += 4)
            row[x] =
                std::uint32_t(rgba[3]) << 24 | std::uint32_t(rgba[0]) << 16 | std::uint32_t(rgba[1]) << 8 | rgba[2];
    }
    SDL_UnlockTexture(texture);
    TextureCache::CountUpload();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    argb = static_cast<const std::uint32_t*>(pixels);
    pitch = bytes / 4;
    return texture;
}

bool IsRound(const std::string& name) {
    for (const char* word : {"circle", "round", "dot", "disc"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

Sprites::Sprites(SDL_Renderer* r) : renderer(r) {
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    panel = MakeRounded(renderer, 24);
    disc = MakeRounded(renderer, kShapeSize / 2.0f);
}

Sprites::~Sprites() {
    SDL_DestroyTexture(panel.texture);
    SDL_DestroyTexture(disc.texture);
    for (auto& [key, copy] : copies) SDL_DestroyTexture(copy.texture);
    for (auto& [key, copy] : sliced) SDL_DestroyTexture(copy.texture);
    for (auto& [name, sprite] : named) SDL_DestroyTexture(sprite.texture);
}

// Puts a picture on the renderer under a name, or returns false and leaves the earlier one
// standing: the new texture is made before the old one is touched. The sizes are widened before
// they are multiplied, so the length check does not overflow an int.
bool Sprites::Upload(const std::string& name, const eng::Texture& texture, int border, float pixelsPerUnit) {
    if (!texture.pixels || texture.width <= 0 || texture.height <= 0 ||
        texture.pixels->size() < std::size_t(texture.width) * std::size_t(texture.height) * 4)
        return false;
    // Opposite borders may meet but not overlap: 30 on a 64 by 40 picture becomes 20.
    border = std::clamp(border, 0, std::min(texture.width, texture.height) / 2);
    bool opaque = true;
    for (std::size_t i = 3; i < texture.pixels->size() && opaque; i += 4) opaque = (*texture.pixels)[i] == 255;
    const std::uint32_t* argb = nullptr;
    int argbPitch = 0;
    // argb stays null unless this succeeds, and SlicedAt takes a null argb to mean that the
    // picture cannot be painted from its pixels.
    SDL_Texture* copy = software && opaque && border > 0 ? UploadReadable(renderer, texture.width, texture.height,
                                                                          texture.pixels->data(), argb, argbPitch)
                                                         : nullptr;
    if (!copy) copy = TextureCache::Upload(renderer, texture.width, texture.height, texture.pixels->data());
    if (!copy) return false;
    auto [it, added] = named.try_emplace(name);
    // The copies go before the texture: they are keyed by its address, which a later texture may
    // be given, and the sliced painters read its pixels.
    if (!added) {
        FreeCopiesOf(it->second.texture);
        SDL_DestroyTexture(it->second.texture);
        TextureCache::CountFree();
    }
    it->second = {copy, texture.width, texture.height, border, pixelsPerUnit, opaque, argb, argbPitch};
    return true;
}

void Sprites::Register(const std::string& name, const eng::Texture& texture, int border, float pixelsPerUnit) {
    if (!Upload(name, texture, border, pixelsPerUnit)) return;
    // Dropped only after a successful upload. Left in place, the old painter would let Release
    // free this picture, and the next Get would paint the earlier one.
    painters.erase(name);
    ++registrations;
}

// The painter is stored before Release is called, because Release does nothing for a name without
// one. Freeing the earlier picture makes the next Get paint the new one.
void Sprites::Register(const std::string& name, Painter paint, int border, float pixelsPerUnit) {
    painters[name] = {std::move(paint), border, pixelsPerUnit};
    Release(name);
    ++registrations;
}

void Sprites::Release(const std::string& name) {
    auto it = named.find(name);
    if (it == named.end() || !painters.count(name)) return;
    FreeCopiesOf(it->second.texture);
    SDL_DestroyTexture(it->second.texture);
    TextureCache::CountFree();
    named.erase(it);
}

// For a named picture the reference points into the map and holds until the name is released; a
// new picture for the same name is written into the same place.
const Sprite& Sprites::Get(const std::string& name) {
    auto it = named.find(name);
    if (auto painter = painters.find(name); painter != painters.end()) {
        painter->second.lastUsed = frame;
        // A painter that paints nothing is not asked again each frame.
        if (it == named.end() &&
            !Upload(name, painter->second.paint(), painter->second.border, painter->second.pixelsPerUnit))
            painters.erase(painter);
        it = named.find(name);
    }
    if (it != named.end()) return it->second;
    return IsRound(name) ? disc : panel;
}

eng::Texture Sprites::Paint(const std::string& name) const {
    auto painter = painters.find(name);
    return painter == painters.end() ? eng::Texture{} : painter->second.paint();
}

SDL_Texture* Sprites::AtSize(const Sprite& sprite, const SDL_FRect& dest, int screenWidth, int screenHeight) {
    int w = 0, h = 0;
    if (!software || !sprite.texture ||
        !StretchedSize(dest, sprite.width, sprite.height, screenWidth, screenHeight, w, h))
        return sprite.texture;
    // The entry is made on the first ask, without a texture, so that Steady can tell on the next
    // frame that it was asked for. A size first asked for on frame 10 gets the source texture then
    // and a copy on frame 11; if the copy cannot be made, the source is drawn.
    Copy& copy = copies[{sprite.texture, w, h}];
    if (!Steady(copy)) return sprite.texture;
    if (!copy.texture) copy.texture = MakeStretchedCopy(renderer, sprite.texture, w, h);
    return copy.texture ? copy.texture : sprite.texture;
}

const SlicedPicture* Sprites::SlicedAt(const Sprite& sprite, const SDL_FRect& dest, float destBorder) {
    if (!sprite.argb || !sprite.texture || dest.x < 0 || dest.y < 0 || dest.w <= 0 || dest.h <= 0) return nullptr;
    Copy& copy = sliced[{sprite.texture, dest.x, dest.y, dest.w, dest.h, destBorder}];
    // Entries here hold a painter and no texture, so Steady is false on a second ask within one
    // frame or after a gap; the painter already there is returned all the same.
    if (!Steady(copy) || copy.painter) return copy.painter.get();
    copy.painter = std::make_unique<SlicedPicture>(sprite.argb, sprite.argbPitch, sprite.width, sprite.height,
                                                   sprite.border, dest, destBorder);
    TextureCache::CountUpload();
    return copy.painter.get();
}

bool Sprites::Steady(Copy& copy) const {
    const bool steady = copy.texture || copy.lastUsed == frame - 1;
    copy.lastUsed = frame;
    return steady;
}

void Sprites::FreeCopiesOf(SDL_Texture* texture) {
    auto ofTexture = [texture](auto& entry) {
        if (std::get<0>(entry.first) != texture) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    };
    std::erase_if(copies, ofTexture);
    std::erase_if(sliced, ofTexture);
}

// Ages are taken after the frame number has moved on, so what was drawn on the frame just ended
// has age 1 and stays. With 120 frames to keep, a held copy goes at age 121 and a bare place at
// age 2, once Steady has had its chance to match it. Bare places do not count in the result.
// Release erases from named while the last loop walks painters, so that loop stays valid.
bool Sprites::FreeUnseenFor(long frames, bool endsFrame) {
    if (endsFrame) ++frame;
    std::size_t freed = 0;
    auto unseen = [this, frames, &freed](auto& entry) {
        // A place seen once and not again is let go at once.
        if (frame - entry.second.lastUsed <= (entry.second.Held() ? frames : 1)) return false;
        if (entry.second.Held()) ++freed;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    };
    std::erase_if(copies, unseen);
    std::erase_if(sliced, unseen);
    // A painted picture no screen shows is painted again when one does.
    for (auto& [name, painter] : painters)
        if (frame - painter.lastUsed > frames && named.count(name)) Release(name), ++freed;
    return freed > 0;
}

}  // namespace desktop
