// SlicedPicture.cpp: stretching an opaque sliced picture's nine pieces straight into the parts of the screen drawn.
#include "desktop/SlicedPicture.h"

#include <algorithm>

#include "desktop/TextureCache.h"

namespace desktop {

namespace {

constexpr int kBandRows = 32;

}  // namespace

SlicedPicture::SlicedPicture(const std::uint32_t* pixels, int rowPitch, int width, int height, int border,
                             const SDL_FRect& d, float destBorder)
    : argb(pixels), pitch(rowPitch) {
    // The same edges as the sliced drawing's pieces.
    const float b = std::min({destBorder, d.w / 2, d.h / 2});
    const float xs[4] = {d.x, d.x + b, d.x + d.w - b, d.x + d.w};
    const float ys[4] = {d.y, d.y + b, d.y + d.h - b, d.y + d.h};
    const int us[4] = {0, border, width - border, width}, vs[4] = {0, border, height - border, height};
    const int left = int(d.x), top = int(d.y);
    int right = left, bottom = top;
    for (int i = 0; i < 3; ++i) {
        right = std::max(right, int(xs[i]) + int(xs[i + 1] - xs[i]));
        bottom = std::max(bottom, int(ys[i]) + int(ys[i + 1] - ys[i]));
    }
    bounds = {left, top, right - left, bottom - top};
    Place(xs, us, left, columns);
    Place(ys, vs, top, rows);
}

SlicedPicture::~SlicedPicture() {
    SDL_DestroyTexture(band);
    // Another may be made at this address: the screen is drawn whole before a list names it.
    TextureCache::CountFree();
}

void SlicedPicture::Place(const float (&edges)[4], const int (&sources)[4], int origin, Axis& axis) {
    int size = 0;
    for (int i = 0; i < 3; ++i) size = std::max(size, int(edges[i]) + int(edges[i + 1] - edges[i]) - origin);
    axis.firsts.assign(std::size_t(size), -1), axis.lasts.assign(std::size_t(size), -1);
    axis.shares.assign(std::size_t(size), 0);
    std::vector<int> firsts;
    std::vector<std::uint8_t> shares;
    for (int piece = 0; piece < 3; ++piece) {  // a later piece over an earlier one, as drawn
        const int start = int(edges[piece]) - origin, length = int(edges[piece + 1] - edges[piece]);
        const int source = sources[piece], sourceLength = sources[piece + 1] - sources[piece];
        if (length <= 0 || sourceLength <= 0) continue;
        Spread(length, sourceLength, firsts, shares);
        for (int i = 0; i < length; ++i) {
            const std::size_t at = std::size_t(start + i);
            axis.firsts[at] = source + firsts[std::size_t(i)], axis.shares[at] = shares[std::size_t(i)];
            axis.lasts[at] = source + sourceLength - 1;
        }
    }
}

void SlicedPicture::StretchRow(int row, int left, int width, std::vector<std::uint32_t>& into) const {
    const std::uint32_t* line = argb + std::size_t(row) * std::size_t(pitch);
    for (int x = 0; x < width; ++x) {
        const std::size_t column = std::size_t(left + x - bounds.x);
        const int first = columns.firsts[column];
        into[std::size_t(x)] =
            first < 0 ? 0 : Mix(line[first], line[std::min(first + 1, columns.lasts[column])], columns.shares[column]);
    }
}

void SlicedPicture::Paint(SDL_Renderer* target) const {
    SDL_Rect part = bounds;
    if (SDL_RenderIsClipEnabled(target)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(target, &clip);
        if (!SDL_IntersectRect(&clip, &part, &part)) return;
    }
    if (part.w <= 0 || part.h <= 0) return;
    if (!band) {
        band = SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, bounds.w, kBandRows);
        if (!band) return;
        // Every piece's pixel is opaque: blended, it is copied as it is, and the screen stays where none lands.
        SDL_SetTextureBlendMode(band, SDL_BLENDMODE_BLEND);
    }
    // Each screen row mixes two of the picture's rows stretched across.
    pair.Start(part.w);
    for (int top = part.y; top < part.y + part.h; top += kBandRows) {
        const SDL_Rect area{0, 0, part.w, std::min(kBandRows, part.y + part.h - top)};
        void* locked = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(band, &area, &locked, &pitch) != 0) return;
        for (int i = 0; i < area.h; ++i) {
            const std::size_t row = std::size_t(top + i - bounds.y);
            auto* out = static_cast<std::uint8_t*>(locked) + std::ptrdiff_t(i) * pitch;
            const int first = rows.firsts[row];
            if (first < 0) {  // between pieces: the screen shows
                std::fill_n(out, std::size_t(part.w) * 4, std::uint8_t(0));
                continue;
            }
            pair.Mix(first, std::min(first + 1, rows.lasts[row]), rows.shares[row], out,
                     [&](int source, std::vector<std::uint32_t>& into) { StretchRow(source, part.x, part.w, into); });
        }
        SDL_UnlockTexture(band);
        const SDL_Rect to{part.x, top, part.w, area.h};
        SDL_RenderCopy(target, band, &area, &to);
    }
}

}  // namespace desktop
