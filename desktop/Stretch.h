// Stretch.h: the smooth stretch of a small picture's pixels, worked out for each screen pixel from its place alone.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace desktop {

// `a` and `b` mixed, `share` 256ths of `b`, each channel rounded down alike.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t share) {
    const std::uint32_t keep = 256 - share;
    const std::uint32_t redBlue = (((a & 0xFF00FF) * keep + (b & 0xFF00FF) * share) >> 8) & 0xFF00FF;
    const std::uint32_t alphaGreen = (((a >> 8) & 0xFF00FF) * keep + ((b >> 8) & 0xFF00FF) * share) & 0xFF00FF00;
    return redBlue | alphaGreen;
}

// For each of `screen` pixels, the source pixel its centre falls after among `picture` and the share of the next.
inline void Spread(int screen, int picture, std::vector<int>& firsts, std::vector<std::uint8_t>& shares) {
    firsts.resize(std::size_t(screen)), shares.resize(std::size_t(screen));
    const long long last = (long long)(picture - 1) * 256;
    for (int i = 0; i < screen; ++i) {
        const long long at = std::clamp((long long)(2 * i + 1) * picture * 256 / (2LL * screen) - 128, 0LL, last);
        firsts[std::size_t(i)] = int(at >> 8), shares[std::size_t(i)] = std::uint8_t(at & 255);
    }
}

}  // namespace desktop
