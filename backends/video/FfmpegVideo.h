// FfmpegVideo.h: video files played through FFmpeg's libraries: each clip decoded on a thread of its own, a few
// pictures ahead of the player, scaled into textures, its sound handed to a stream of the game's mixer; and short
// clips written with the same libraries (the game's own promotion media, the tests' clips). Built into the video
// module (VideoModuleEntry.cpp), which the program opens when it first needs it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backends/video/VideoModule.h"
#include "engine/Render.h"
#include "platform/VideoDecoder.h"

namespace desktop {

class FfmpegVideoDecoder : public VideoDecoder {
public:
    // Pictures larger than this on a side are scaled down as they are decoded.
    static constexpr int kMaxPictureSide = 640;
    // A file larger than this on a side is not played.
    static constexpr int kMaxVideoSide = 4096;

    // A stream for each clip's sound, on the main thread; none plays the clip silent.
    std::function<std::unique_ptr<SoundStream>()> openSound;

    std::unique_ptr<VideoClip> Open(const std::string& path, bool isMuted) override;
};

// Writes an MPEG-4 clip with a tone as its sound (silent when `toneHz` is 0), whole or not at all (to a file of
// its own first). False with `error` when it cannot be written.
bool WriteClip(const std::string& path, int width, int height, int framesPerSecond, int frames, double toneHz,
               const ClipPainter& paint, std::string& error);

}  // namespace desktop
