// SlicedPicture.h: an opaque sliced picture standing still, painted from its own pixels into the parts of the screen
// drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "desktop/DrawList.h"
#include "desktop/Stretch.h"

namespace desktop {

// A copy of a board's frame at its size would hold a board's worth of pixels for good. On SDL's software renderer
// each of its nine pieces is stretched instead, smoothly, from the picture's own pixels straight into the parts of
// the screen drawn, each pixel from its place on the screen alone: a part drawn anew gets exactly the pixels of the
// whole frame drawn. The pieces land where the renderer would put them (corners and sizes truncated, a later piece
// over an earlier one, the screen showing between pieces that truncate apart).
class SlicedPicture final : public CoverPainter {
public:
    // `argb`: `width` × `height` opaque pixels as the screen has them, `pitch` of them a row, which must outlive
    // it; `border` of them on each side kept unstretched as the sliced drawing keeps them, drawn at `dest` with
    // borders of `destBorder` pixels.
    SlicedPicture(const std::uint32_t* argb, int pitch, int width, int height, int border, const SDL_FRect& dest,
                  float destBorder);
    ~SlicedPicture();
    SlicedPicture(const SlicedPicture&) = delete;
    SlicedPicture& operator=(const SlicedPicture&) = delete;

    // The pixels it may paint.
    const SDL_Rect& Bounds() const { return bounds; }
    void Paint(SDL_Renderer* renderer) const override;

private:
    // For each screen column (row) of the bounds: the first of the two source pixels it falls between, the share of
    // the second in 256ths, and the last source pixel of its piece; -1 where no piece lands.
    struct Axis {
        std::vector<int> firsts, lasts;
        std::vector<std::uint8_t> shares;
    };
    static void Place(const float (&edges)[4], const int (&sources)[4], int origin, Axis& axis);
    // The picture's `row` stretched across the screen's columns from `left`, `width` of them, into `into`.
    void StretchRow(int row, int left, int width, std::vector<std::uint32_t>& into) const;

    const std::uint32_t* argb;
    int pitch;
    SDL_Rect bounds{};
    Axis columns, rows;
    mutable RowPair pair;
    mutable SDL_Texture* band = nullptr;  // a few rows of the frame, stretched, before they are copied
};

}  // namespace desktop
