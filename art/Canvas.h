// Canvas.h: the picture being painted, pixel by pixel, and its conversion to an engine texture.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/Shade.h"
#include "engine/Render.h"

namespace art {

// Where a pixel lies, in the two frames the painters use.
struct Pixel {
    float u, v;   // 0..1 across the width and down the height: for horizons and layers
    float x, y;   // centred, in units of the shorter side (so a circle stays round), y down
    float size;   // one pixel in the centred units, for anti-aliasing
    float sizeV;  // one pixel in units of v
    float tall;   // height / shorter side: y runs from -tall/2 to tall/2
    int column;   // the pixel's own column and row, for painters that work out per-column values beforehand
    int row;
};

class Canvas {
public:
    // `threads` paint the rows of a large canvas between them; 1 (or less) paints on the calling thread alone,
    // for a build without threads. The pixels are the same for every count.
    Canvas(int width, int height, int threads = 1);

    int Width() const { return width; }
    int Height() const { return height; }

    // Sets every pixel to what `shader` returns for it.
    void Shade(const std::function<Rgb(const Pixel&)>& shader);

    // The centred x of the middle of a column, as the shader sees it in Pixel::x.
    float ColumnX(int column) const;

    Rgb& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const Rgb& At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }

    // The pixels as 8-bit RGBA, opaque, row 0 at the top.
    eng::Texture ToTexture(std::string name) const;

private:
    int width, height;
    int threads;
    std::vector<Rgb> pixels;
};

}  // namespace art
