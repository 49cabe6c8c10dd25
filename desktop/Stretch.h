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

// `count` bytes of `a` and `b` mixed, `share` 256ths of `b`, into `out`: the same sum as Mix's, one byte at a time,
// which the compiler does many of at once.
inline void MixRows(const std::uint8_t* __restrict a, const std::uint8_t* __restrict b, std::uint8_t* __restrict out,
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

// For each of `screen` pixels, the source pixel its centre falls after among `picture` and the share of the next.
inline void Spread(int screen, int picture, std::vector<int>& firsts, std::vector<std::uint8_t>& shares) {
    firsts.resize(std::size_t(screen)), shares.resize(std::size_t(screen));
    const long long last = (long long)(picture - 1) * 256;
    for (int i = 0; i < screen; ++i) {
        const long long at = std::clamp((long long)(2 * i + 1) * picture * 256 / (2LL * screen) - 128, 0LL, last);
        firsts[std::size_t(i)] = int(at >> 8), shares[std::size_t(i)] = std::uint8_t(at & 255);
    }
}

// Two of a picture's rows stretched across, kept for the screen rows that fall between them: a stretched row serves
// the screen rows next to it, and the mix of two is done byte by byte.
class RowPair {
public:
    // Forgets the rows, for a paint of `width` columns.
    void Start(int width) {
        upper.resize(std::size_t(width)), lower.resize(std::size_t(width));
        upperRow = lowerRow = -1;
    }
    // Into `out`, the picture's rows `first` and `second` stretched across and mixed, `share` 256ths of the second;
    // `stretch(row, into)` stretches one across.
    template <class Stretch>
    void Mix(int first, int second, unsigned share, std::uint8_t* out, Stretch&& stretch) {
        if (first != upperRow) {
            if (first == lowerRow) {
                std::swap(upper, lower);
                lowerRow = -1;
            } else {
                stretch(first, upper);
            }
            upperRow = first;
        }
        if (second != lowerRow) stretch(second, lower), lowerRow = second;
        MixRows(reinterpret_cast<const std::uint8_t*>(upper.data()),
                reinterpret_cast<const std::uint8_t*>(lower.data()), out, int(upper.size()) * 4, share);
    }

private:
    std::vector<std::uint32_t> upper, lower;
    int upperRow = -1, lowerRow = -1;
};

}  // namespace desktop
