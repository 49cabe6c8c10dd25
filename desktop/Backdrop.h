// Backdrop.h: the picture behind the whole game, stretched over the screen where it is drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "desktop/DrawList.h"
#include "desktop/Stretch.h"

namespace desktop {

class Sprites;

// A copy of the picture at the screen's size would hold the screen's pixels for good. On SDL's software renderer
// the picture's own small pixels are stretched instead, smoothly, straight into the parts of the screen drawn, each
// pixel from its place on the screen alone: a part drawn anew gets exactly the pixels of the whole screen drawn.
// Other renderers stretch the picture themselves.
class Backdrop final : public CoverPainter {
public:
    explicit Backdrop(SDL_Renderer* renderer);
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // The sprite `name` covers the screen of `width` × `height` pixels. Its picture is painted for this alone: the
    // renderer never holds it.
    void Draw(DrawList& list, Sprites& sprites, const std::string& name, int width, int height);
    // The renderer lost what it had in textures: the rows are made again before the next draw.
    void Invalidate();
    // Counts the changes of what is drawn (another picture or screen size).
    int Version() const { return version; }

    void Paint(SDL_Renderer* renderer) const override;

private:
    // The picture's `row` stretched across the screen's columns from `left`, `width` of them, into `into`.
    void StretchRow(int row, int left, int width, std::vector<std::uint32_t>& into) const;

    SDL_Renderer* renderer;
    bool software = false;
    long registrations = -1;  // the sprites' count when the picture was painted
    int sourceWidth = 0, sourceHeight = 0;
    // Red, green and blue of each pixel: the table is opaque, and the screen is drawn over without mixing.
    std::vector<std::uint8_t> source;
    int screenWidth = 0, screenHeight = 0;
    // For each screen column and row: the first of the two source pixels it falls between, and the share of the
    // second in 256ths.
    std::vector<int> columns, rows;
    std::vector<std::uint8_t> columnShares, rowShares;
    mutable RowPair pair;
    mutable SDL_Texture* band = nullptr;  // a few rows of the screen, stretched, before they are copied
    int version = 0;
};

}  // namespace desktop
