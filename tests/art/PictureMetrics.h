// PictureMetrics.h: measurements the picture tests make on generated textures: block averages, differences,
// how smooth neighbouring pixels are compared with random pairs.
#pragma once

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/Render.h"

namespace arttest {

inline float Channel(const eng::Texture& t, int x, int y, int c) {
    return float((*t.pixels)[(size_t(y) * size_t(t.width) + size_t(x)) * 4 + size_t(c)]) / 255.0f;
}

// The mean colour of each of cols × rows equal blocks of the region (x0, y0, w, h), as r, g, b triples.
inline std::vector<float> BlockMeans(const eng::Texture& t, int x0, int y0, int w, int h, int cols, int rows) {
    std::vector<float> out;
    for (int by = 0; by < rows; ++by) {
        for (int bx = 0; bx < cols; ++bx) {
            int xa = x0 + bx * w / cols, xb = x0 + (bx + 1) * w / cols;
            int ya = y0 + by * h / rows, yb = y0 + (by + 1) * h / rows;
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int y = ya; y < yb; ++y) {
                    for (int x = xa; x < xb; ++x) sum += Channel(t, x, y, c);
                }
                out.push_back(float(sum / double((xb - xa) * (yb - ya))));
            }
        }
    }
    return out;
}

inline float MeanAbsDifference(const std::vector<float>& a, const std::vector<float>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
    return float(sum / double(a.size()));
}

// Mean colour difference between horizontally and vertically adjacent pixels, divided by the mean difference
// between pixels far apart: near 1 for noise, small for a picture with structure.
inline float NeighbourRatio(const eng::Texture& t) {
    double near = 0, far = 0;
    long count = 0;
    for (int y = 0; y + 1 < t.height; ++y) {
        for (int x = 0; x + 1 < t.width; ++x) {
            int fx = (x + t.width / 2 + 7) % t.width, fy = (y + t.height / 3 + 5) % t.height;
            for (int c = 0; c < 3; ++c) {
                float v = Channel(t, x, y, c);
                near += std::fabs(v - Channel(t, x + 1, y, c)) + std::fabs(v - Channel(t, x, y + 1, c));
                far += 2 * std::fabs(v - Channel(t, fx, fy, c));
            }
            ++count;
        }
    }
    return far > 0 ? float(near / far) : 1.0f;
}

// Standard deviation of the luminance over the whole picture.
inline float LuminanceSpread(const eng::Texture& t) {
    double sum = 0, squares = 0;
    long n = long(t.width) * t.height;
    for (int y = 0; y < t.height; ++y) {
        for (int x = 0; x < t.width; ++x) {
            double l = 0.3 * Channel(t, x, y, 0) + 0.59 * Channel(t, x, y, 1) + 0.11 * Channel(t, x, y, 2);
            sum += l, squares += l * l;
        }
    }
    double mean = sum / double(n);
    return float(std::sqrt(std::max(0.0, squares / double(n) - mean * mean)));
}

}  // namespace arttest
