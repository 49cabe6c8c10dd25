// Backdrop.cpp: stretching the backdrop's small picture straight into the parts of the screen drawn.
#include "desktop/Backdrop.h"

#include <algorithm>

#include "desktop/Sprites.h"

namespace desktop {

namespace {

// On a software renderer, this keeps the picture's small RGB pixels and, for each screen axis, a
// table of the two source pixels a column or row falls between; otherwise the sprite's texture
// goes to the draw list. Draw refreshes the pixels when the sprite registrations change and the
// tables when the screen size changes, then lists this object as a cover. Paint reads what Draw
// left and fills a strip of 32 rows again and again, so Draw must have run first.
constexpr int kBandRows = 32;

}  // namespace

// If the renderer's info cannot be read, `software` stays false and Draw uses the sprite's
// texture.
Backdrop::Backdrop(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// SDL frees a renderer's textures together with it, so this must run before the renderer is
// destroyed.
Backdrop::~Backdrop() { SDL_DestroyTexture(band); }

void Backdrop::Invalidate() { ++version; }

void Backdrop::Draw(DrawList& list, Sprites& sprites, const std::string& name, int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (software && registrations != sprites.Registrations()) {
        registrations = sprites.Registrations();
        const eng::Texture picture = sprites.Paint(name);
        // The tables depend on the picture's size too: zeroing the screen size makes the test
        // below build them again.
        source.clear(), screenWidth = screenHeight = 0, ++version;
        // Missing or too few pixels leave `source` empty, which leads to the texture path below.
        // Four bytes are read per pixel and the alpha is dropped.
        if (picture.pixels && picture.width > 0 && picture.height > 0 &&
            picture.pixels->size() >= std::size_t(picture.width) * std::size_t(picture.height) * 4) {
            sourceWidth = picture.width, sourceHeight = picture.height;
            source.resize(std::size_t(sourceWidth) * std::size_t(sourceHeight) * 3);
            const unsigned char* p = picture.pixels->data();
            for (std::size_t i = 0; i < source.size(); i += 3, p += 4)
                source[i] = p[0], source[i + 1] = p[1], source[i + 2] = p[2];
        }
    }
    if (source.empty()) {  // a picture registered as it stands, or a renderer that stretches it itself
        if (const Sprite& picture = sprites.Get(name); picture.texture) list.Cover(picture.texture);
        return;
    }
    if (width != screenWidth || height != screenHeight) {
        Spread(width, sourceWidth, columns, columnShares);
        Spread(height, sourceHeight, rows, rowShares);
        screenWidth = width, screenHeight = height, ++version;
        // The strip is as wide as the screen, so a new size needs a new one; Paint makes it when
        // it finds null.
        SDL_DestroyTexture(band);
        band = nullptr;
    }
    list.Cover(*this);
}

// `left` picks the screen columns, while `into` is filled from 0 and must hold `width` entries.
// The right neighbour is clamped: in a picture 100 pixels wide, column 99 mixes with itself.
void Backdrop::StretchRow(int row, int left, int width, std::vector<std::uint32_t>& into) const {
    const std::uint8_t* line = &source[std::size_t(row) * std::size_t(sourceWidth) * 3];
    auto pixel = [line](int at) {
        const std::uint8_t* p = line + std::size_t(at) * 3;
        return 0xFF000000u | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
    };
    for (int x = 0; x < width; ++x) {
        const std::size_t column = std::size_t(left + x);
        const int first = columns[column];
        into[std::size_t(x)] = Mix(pixel(first), pixel(std::min(first + 1, sourceWidth - 1)), columnShares[column]);
    }
}

void Backdrop::Paint(SDL_Renderer* target) const {
    SDL_Rect part{0, 0, screenWidth, screenHeight};
    if (SDL_RenderIsClipEnabled(target)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(target, &clip);
        if (!SDL_IntersectRect(&clip, &part, &part)) return;
    }
    if (!band) {
        // The format matches the packing in StretchRow: alpha on top, then red, green and blue.
        band = SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, screenWidth, kBandRows);
        if (!band) return;
        SDL_SetTextureBlendMode(band, SDL_BLENDMODE_NONE);
    }
    // Each screen row mixes two of the picture's rows stretched across.
    pair.Start(part.w);
    // A part from row 10 with 70 rows is drawn as strips at 10, 42 and 74, of 32, 32 and 6 rows.
    for (int top = part.y; top < part.y + part.h; top += kBandRows) {
        const SDL_Rect area{0, 0, part.w, std::min(kBandRows, part.y + part.h - top)};
        void* pixels = nullptr;
        int pitch = 0;
        // Locked pixels are write-only and may not hold the earlier contents, so the loop writes
        // the whole locked area.
        if (SDL_LockTexture(band, &area, &pixels, &pitch) != 0) return;
        for (int i = 0; i < area.h; ++i) {
            const std::size_t y = std::size_t(top + i);
            const int first = rows[y], second = std::min(first + 1, sourceHeight - 1);
            pair.Mix(first, second, rowShares[y], static_cast<std::uint8_t*>(pixels) + std::ptrdiff_t(i) * pitch,
                     [&](int row, std::vector<std::uint32_t>& into) { StretchRow(row, part.x, part.w, into); });
        }
        SDL_UnlockTexture(band);
        const SDL_Rect to{part.x, top, part.w, area.h};
        SDL_RenderCopy(target, band, &area, &to);
    }
}

}  // namespace desktop
