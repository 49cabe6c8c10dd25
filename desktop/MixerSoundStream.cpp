// MixerSoundStream.cpp: the silent carrier chunk, the effect that fills it with the clip's samples, and muting.
#include "desktop/MixerSoundStream.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "desktop/Audio.h"

namespace desktop {

namespace {

constexpr const char* kCarrier = "VideoSoundCarrier";

// A second of silence as WAV bytes, 16-bit stereo at 44100 Hz, looped under the stream.
std::vector<unsigned char> SilentWav() {
    const std::uint32_t rate = 44100, bytes = rate * 4;
    std::vector<unsigned char> wav(44 + bytes, 0);
    auto put32 = [&wav](std::size_t at, std::uint32_t v) { std::memcpy(&wav[at], &v, 4); };
    auto put16 = [&wav](std::size_t at, std::uint16_t v) { std::memcpy(&wav[at], &v, 2); };
    std::memcpy(&wav[0], "RIFF", 4), put32(4, 36 + bytes), std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16), put16(20, 1), put16(22, 2), put32(24, rate), put32(28, rate * 4), put16(32, 4), put16(34, 16);
    std::memcpy(&wav[36], "data", 4), put32(40, bytes);
    return wav;
}

}  // namespace

std::unique_ptr<MixerSoundStream> MixerSoundStream::Open(Audio& audio) {
    if (!audio.IsOpen()) return nullptr;
    if (!audio.Has(kCarrier) && !audio.Register(kCarrier, SilentWav())) return nullptr;
    const int channel = audio.Play(kCarrier, 1, -1);
    if (channel < 0) return nullptr;
    std::unique_ptr<MixerSoundStream> stream(new MixerSoundStream(audio, channel));
    if (Mix_RegisterEffect(channel, &MixerSoundStream::Fill, nullptr, stream.get()) == 0) {
        audio.Stop(channel);
        return nullptr;
    }
    return stream;
}

MixerSoundStream::~MixerSoundStream() {
    // Taken off the channel (under the mixer's lock) before it goes: the mixer's thread then no longer calls Fill.
    Mix_UnregisterEffect(channel, &MixerSoundStream::Fill);
    audio.Stop(channel);
}

bool MixerSoundStream::Push(const std::int16_t* samples, std::size_t frames) {
    std::lock_guard<std::mutex> lock(mutex);
    if (waiting.size() / 2 + frames > kMaxFrames) return false;
    waiting.insert(waiting.end(), samples, samples + frames * 2);
    return true;
}

void MixerSoundStream::SetMuted(bool muted) { audio.SetVolume(channel, muted ? 0 : 1); }

// On the mixer's thread: the silence of the carrier is replaced by the samples that are waiting.
void MixerSoundStream::Fill(int, void* stream, int bytes, void* self) {
    auto& me = *static_cast<MixerSoundStream*>(self);
    auto* out = static_cast<std::int16_t*>(stream);
    const std::size_t wanted = std::size_t(bytes) / sizeof(std::int16_t);
    std::lock_guard<std::mutex> lock(me.mutex);
    const std::size_t given = std::min(wanted, me.waiting.size());
    std::copy_n(me.waiting.begin(), given, out);
    me.waiting.erase(me.waiting.begin(), me.waiting.begin() + std::ptrdiff_t(given));
    std::fill(out + given, out + wanted, std::int16_t(0));
}

}  // namespace desktop
