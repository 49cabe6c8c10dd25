// OwnPromoClips.cpp: the short clips of the bundled promotion, written through the video module.
#include <filesystem>

#include "art/Pictures.h"
#include "backends/video/VideoModule.h"
#include "desktop/OwnPromoMedia.h"

namespace desktop {

namespace {

// Writes one of three short clips of the promotion into a folder when it is asked for by name. The
// name picks a row of a fixed table, which gives the generated picture and the tone. The picture
// is painted once, and the video module is then given a painter that fills a frame's pixels from
// it.
struct Clip {
    const char* name;
    int picture;
    double toneHz;
};
constexpr Clip kClips[] = {{"clip-1.mp4", 4, 440}, {"clip-2.mp4", 7, 523.25}, {"clip-3.mp4", 11, 659.25}};
// 36 frames at 15 a second make a clip of 2.4 seconds.
constexpr int kClipWidth = 256, kClipHeight = 144, kClipRate = 15, kClipFrames = 36;

// A picture twice the clip's width panned across, and a wooden tile sliding over it: motion in every frame.
ClipPainter PanAndTile(const eng::Texture& wide) {
    return [&wide](int frame, int frames, int width, int height, unsigned char* rgba) {
        // Integer steps from 0 at the first frame to the full spare width at the last: 512 - 256 =
        // 256, so x + shift ends at 511, the last column. The max keeps a clip of one frame from
        // dividing by zero.
        const int shift = (wide.width - width) * frame / std::max(1, frames - 1);
        const int tile = height / 3, tileX = (width - tile) * frame / std::max(1, frames - 1),
                  tileY = height - tile - 8;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                unsigned char* p = rgba + (std::size_t(y) * width + x) * 4;
                const unsigned char* from = &(*wide.pixels)[(std::size_t(y) * wide.width + x + shift) * 4];
                const bool isTile = x >= tileX && x < tileX + tile && y >= tileY && y < tileY + tile;
                p[0] = isTile ? 214 : from[0], p[1] = isTile ? 163 : from[1], p[2] = isTile ? 105 : from[2];
                p[3] = 255;
            }
    };
}

}  // namespace

bool IsOwnPromoClip(const std::string& name) {
    for (const Clip& clip : kClips)
        if (name == clip.name) return true;
    return false;
}

bool MakeOwnPromoClip(const VideoModule& video, const std::string& folder, const std::string& name,
                      std::string& error) {
    for (const Clip& clip : kClips) {
        if (name != clip.name) continue;
        std::error_code code;
        std::filesystem::create_directories(folder, code);
        const std::filesystem::path file = std::filesystem::path(folder) / clip.name;
        // A clip already there is kept, so painting and encoding are skipped.
        if (std::filesystem::exists(file, code)) return true;
        // The painter holds this texture by reference, so it must live until writeClip returns.
        const eng::Texture wide =
            art::GeneratePicture(clip.picture, kClipWidth * 2, kClipHeight, art::MachineThreads());
        return video.writeClip(file.string(), kClipWidth, kClipHeight, kClipRate, kClipFrames, clip.toneHz,
                               PanAndTile(wide), error);
    }
    error = name + " is not a clip of the game's own";
    return false;
}

}  // namespace desktop
