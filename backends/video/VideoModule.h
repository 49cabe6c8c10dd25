// VideoModule.h: what the video module, a library of its own opened when a clip is first played or written,
// answers through its one entry: the types that cross between it and the program, and the entry's name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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

// What a written clip shows: a picture for each of its frames, `frame` of `frames`, `width` × `height` RGBA.
using ClipPainter = std::function<void(int frame, int frames, int width, int height, unsigned char* rgba)>;

// Changes whenever VideoModule does: a module built from other sources than the program's is not used.
inline constexpr int kVideoModuleVersion = 1;

struct VideoModule {
    int version = kVideoModuleVersion;
    std::size_t size = sizeof(VideoModule);
    // A decoder whose clips are heard through `openSound` (called on the main thread; none plays them silent).
    std::unique_ptr<VideoDecoder> (*makeDecoder)(std::function<std::unique_ptr<SoundStream>()> openSound) = nullptr;
    // Writes an MPEG-4 clip with a tone as its sound (silent when `toneHz` is 0), whole or not at all. False with
    // `error` when it cannot be written.
    bool (*writeClip)(const std::string& path, int width, int height, int framesPerSecond, int frames, double toneHz,
                      const ClipPainter& paint, std::string& error) = nullptr;
};

// The module's entry, by the name the program looks it up with.
inline constexpr const char* kVideoModuleEntry = "slidewood_video_module";
using VideoModuleEntry = const VideoModule* (*)();

}  // namespace desktop
