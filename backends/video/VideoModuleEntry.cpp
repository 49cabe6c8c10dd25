// VideoModuleEntry.cpp: the video module's one exported function, handing the program its decoder and writer.
#include "backends/video/FfmpegVideo.h"
#include "backends/video/VideoModule.h"

namespace {

std::unique_ptr<VideoDecoder> MakeDecoder(std::function<std::unique_ptr<desktop::SoundStream>()> openSound) {
    auto decoder = std::make_unique<desktop::FfmpegVideoDecoder>();
    decoder->openSound = std::move(openSound);
    return decoder;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const desktop::VideoModule* slidewood_video_module() {
    static const desktop::VideoModule module{desktop::kVideoModuleVersion, sizeof(desktop::VideoModule), MakeDecoder,
                                             desktop::WriteClip};
    return &module;
}
