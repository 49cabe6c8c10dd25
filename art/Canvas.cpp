// Canvas.cpp: running a pixel shader over the canvas and quantising the result.
#include "art/Canvas.h"

#include <algorithm>
#include <memory>
#include <thread>

namespace art {

// Holds a float image that a shader fills one pixel at a time, then converts it to bytes for the
// engine. Shade writes the pixel store on one or more threads, and ToTexture later reads it
// without changing it. Sizes and the thread count are raised to at least 1, so the divisions by
// width, height and shorter side never meet zero.
Canvas::Canvas(int width, int height, int threads)
    : width(std::max(width, 1)),
      height(std::max(height, 1)),
      threads(std::max(threads, 1)),
      pixels(size_t(this->width) * size_t(this->height)) {}

void Canvas::Shade(const std::function<Rgb(const Pixel&)>& shader) {
    float shorter = float(std::min(width, height));
    auto rows = [&](int first, int step) {
        Pixel p{};
        p.size = 1.0f / shorter;
        p.sizeV = 1.0f / float(height);
        p.tall = float(height) / shorter;
        for (int y = first; y < height; y += step) {
            p.row = y;
            p.v = (float(y) + 0.5f) / float(height);
            p.y = (float(y) + 0.5f - float(height) * 0.5f) / shorter;
            for (int x = 0; x < width; ++x) {
                p.column = x;
                p.u = (float(x) + 0.5f) / float(width);
                p.x = ColumnX(x);
                At(x, y) = shader(p);
            }
        }
    };
    // Pixels are independent, so rows are shared out among threads; the result does not depend on how.
    // Tiny canvases are not worth a thread.
    const int painters = size_t(width) * size_t(height) < 32768 ? 1 : std::min(threads, height);
    // Painter t starts at row t and steps by the number of painters: with 4, the calling thread
    // paints rows 0, 4, 8 and so on. The shader then runs on several threads at once, so it must
    // not change shared state unguarded.
    std::vector<std::thread> workers;
    for (int t = 1; t < painters; ++t) workers.emplace_back(rows, t, painters);
    rows(0, painters);
    for (auto& worker : workers) worker.join();
}

float Canvas::ColumnX(int column) const {
    return (float(column) + 0.5f - float(width) * 0.5f) / float(std::min(width, height));
}

eng::Texture Canvas::ToTexture(std::string name) const {
    auto bytes = std::make_shared<std::vector<unsigned char>>(pixels.size() * 4);
    // Clamping first keeps the cast within 0 to 255; adding 0.5 rounds to nearest, so 0.5 becomes
    // 128.
    auto quantise = [](float c) { return (unsigned char)(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (size_t i = 0; i < pixels.size(); ++i) {
        (*bytes)[i * 4 + 0] = quantise(pixels[i].r);
        (*bytes)[i * 4 + 1] = quantise(pixels[i].g);
        (*bytes)[i * 4 + 2] = quantise(pixels[i].b);
        (*bytes)[i * 4 + 3] = 255;
    }
    eng::Texture texture;
    texture.name = std::move(name);
    texture.width = width;
    texture.height = height;
    texture.pixels = std::move(bytes);
    return texture;
}

}  // namespace art
