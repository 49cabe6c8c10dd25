// VideoLibrary.h: the video module (FFmpeg and the codecs under it, a tenth of a second of loading and megabytes
// of memory) opened the first time a clip is played or written, not at start; and a decoder that plays through it.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "backends/video/VideoModule.h"
#include "platform/VideoDecoder.h"

namespace desktop {

class VideoLibrary {
public:
    // The module as the build puts it: lib/slidewood/slidewood-video.so beside the program's folder.
    static std::string BesideProgram();

    explicit VideoLibrary(std::string path) : path(std::move(path)) {}

    // Whether the module's file is there, without opening it.
    bool IsThere() const;
    // Opens the module at the first call (from any thread); null, with Error, when it cannot be opened, lacks
    // its entry or was built from other sources. It stays open for the process: clips' threads run its code.
    const VideoModule* Module();
    std::string Error();
    const std::string& Path() const { return path; }

private:
    const std::string path;
    std::once_flag opened;
    std::mutex mutex;
    const VideoModule* module = nullptr;
    std::string error;
};

// Plays through the module, opened at the first clip. Without it, every clip reports why it cannot play.
class ModuleVideoDecoder : public VideoDecoder {
public:
    ModuleVideoDecoder(VideoLibrary& library, std::function<std::unique_ptr<SoundStream>()> openSound)
        : library(library), openSound(std::move(openSound)) {}

    std::unique_ptr<VideoClip> Open(const std::string& path, bool isMuted) override;

private:
    VideoLibrary& library;
    std::function<std::unique_ptr<SoundStream>()> openSound;
    std::unique_ptr<VideoDecoder> decoder;  // the module's, once opened
    bool isWarned = false;
};

}  // namespace desktop
