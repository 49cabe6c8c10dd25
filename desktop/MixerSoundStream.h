// MixerSoundStream.h: a video's sound on a channel of the desktop mixer: the samples a clip pushes, played as they
// come, on a channel that plays silence and is filled in by the mixer's effect hook.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "backends/video/VideoModule.h"

namespace desktop {

class Audio;

class MixerSoundStream : public SoundStream {
public:
    // About two seconds of sound waiting at most.
    static constexpr std::size_t kMaxFrames = 88200;

    // None when the mixer is not open (nothing would be heard).
    static std::unique_ptr<MixerSoundStream> Open(Audio& audio);
    ~MixerSoundStream() override;
    MixerSoundStream(const MixerSoundStream&) = delete;
    MixerSoundStream& operator=(const MixerSoundStream&) = delete;

    bool Push(const std::int16_t* samples, std::size_t frames) override;
    void SetMuted(bool muted) override;

private:
    MixerSoundStream(Audio& audio, int channel) : audio(audio), channel(channel) {}
    static void Fill(int channel, void* stream, int bytes, void* self);

    Audio& audio;
    int channel;
    std::mutex mutex;
    std::deque<std::int16_t> waiting;  // interleaved left and right
};

}  // namespace desktop
