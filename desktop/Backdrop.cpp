// Backdrop.cpp: stretching the backdrop's small picture straight into the parts of the screen drawn.
#include "desktop/Backdrop.h"

#include <algorithm>

#include "desktop/Sprites.h"
#include "desktop/Stretch.h"

namespace desktop {

namespace {

constexpr int kBandRows = 32;

// `count` bytes of `a` and `b` mixed, `share` 256ths of `b`, into `out`: the same sum as Mix's, one byte at a time,
// which the compiler does many of at once.
void MixRows(const std::uint8_t* __restrict a, const std::uint8_t* __restrict b, std::uint8_t* __restrict out,
             int count, unsigned share) {
    const std::uint16_t keep = std::uint16_t(256 - share), part = std::uint16_t(share);
    int k = 0;
    for (; k + 16 <= count; k += 16) {  // whole runs of 16, which the compiler puts in one register
        const std::uint8_t *runA = a + k, *runB = b + k;
        std::uint8_t* run = out + k;
        for (int j = 0; j < 16; ++j) run[j] = std::uint8_t(std::uint16_t(runA[j] * keep + runB[j] * part) >> 8);
    }
    for (; k < count; ++k) out[k] = std::uint8_t(std::uint16_t(a[k] * keep + b[k] * part) >> 8);
}

}  // namespace

Backdrop::Backdrop(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Backdrop::~Backdrop() { SDL_DestroyTexture(band); }

void Backdrop::Invalidate() { ++version; }

void Backdrop::Draw(DrawList& list, Sprites& sprites, const std::string& name, int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (software && registrations != sprites.Registrations()) {
        registrations = sprites.Registrations();
        const eng::Texture picture = sprites.Paint(name);
        source.clear(), screenWidth = screenHeight = 0, ++version;
        if (picture.pixels && picture.width > 0 && picture.height > 0 &&
            picture.pixels->size() >= std::size_t(picture.width) * std::size_t(picture.height) * 4) {
            sourceWidth = picture.width, sourceHeight = picture.height;
            source.resize(std::size_t(sourceWidth) * std::size_t(sourceHeight));
            const unsigned char* p = picture.pixels->data();
            for (std::uint32_t& pixel : source) {
                pixel = std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
                p += 4;
            }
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
        SDL_DestroyTexture(band);
        band = nullptr;
    }
    list.Cover(*this);
}

void Backdrop::StretchRow(int row, int left, int width, std::vector<std::uint32_t>& into) const {
    const std::uint32_t* line = &source[std::size_t(row) * std::size_t(sourceWidth)];
    for (int x = 0; x < width; ++x) {
        const std::size_t column = std::size_t(left + x);
        const int first = columns[column];
        into[std::size_t(x)] = Mix(line[first], line[std::min(first + 1, sourceWidth - 1)], columnShares[column]);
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
        band = SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, screenWidth, kBandRows);
        if (!band) return;
        SDL_SetTextureBlendMode(band, SDL_BLENDMODE_NONE);
    }
    // Each screen row mixes two of the picture's rows stretched across: a stretched row serves the screen rows that
    // fall next to it, and the mix of two is done byte by byte.
    upper.resize(std::size_t(screenWidth)), lower.resize(std::size_t(screenWidth));
    int upperRow = -1, lowerRow = -1;
    for (int top = part.y; top < part.y + part.h; top += kBandRows) {
        const SDL_Rect area{0, 0, part.w, std::min(kBandRows, part.y + part.h - top)};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(band, &area, &pixels, &pitch) != 0) return;
        for (int i = 0; i < area.h; ++i) {
            const std::size_t y = std::size_t(top + i);
            const int first = rows[y], second = std::min(first + 1, sourceHeight - 1);
            if (first != upperRow) {
                if (first == lowerRow) {
                    std::swap(upper, lower);
                    lowerRow = -1;
                } else {
                    StretchRow(first, part.x, part.w, upper);
                }
                upperRow = first;
            }
            if (second != lowerRow) StretchRow(second, part.x, part.w, lower), lowerRow = second;
            MixRows(reinterpret_cast<const std::uint8_t*>(upper.data()),
                    reinterpret_cast<const std::uint8_t*>(lower.data()),
                    static_cast<std::uint8_t*>(pixels) + std::ptrdiff_t(i) * pitch, part.w * 4, rowShares[y]);
        }
        SDL_UnlockTexture(band);
        const SDL_Rect to{part.x, top, part.w, area.h};
        SDL_RenderCopy(target, band, &area, &to);
    }
}

}  // namespace desktop
