// FfmpegVideo.h: video files played through FFmpeg's libraries: each clip decoded on a thread of its own, a few
// pictures ahead of the player, scaled into textures, its sound handed to a stream of the game's mixer; and short
// clips written with the same libraries (the game's own promotion media, the tests' clips).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Render.h"
#include "platform/VideoDecoder.h"

namespace desktop {

// Where a clip's sound goes: 16-bit stereo samples at 44100 Hz, heard in the order they come.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    // Called from the clip's thread; false when the stream holds as much as it takes (try again later).
    virtual bool Push(const std::int16_t* samples, std::size_t frames) = 0;
    virtual void SetMuted(bool muted) = 0;
};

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

// What a written clip shows: a picture for each of its frames, `frame` of `frames`, `width` × `height` RGBA.
using ClipPainter = std::function<void(int frame, int frames, int width, int height, unsigned char* rgba)>;

// Writes an MPEG-4 clip with a tone as its sound (silent when `toneHz` is 0), whole or not at all (to a file of
// its own first). False with `error` when it cannot be written.
bool WriteClip(const std::string& path, int width, int height, int framesPerSecond, int frames, double toneHz,
               const ClipPainter& paint, std::string& error);

}  // namespace desktop
