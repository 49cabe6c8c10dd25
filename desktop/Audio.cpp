// Audio.cpp: opening the mixer, decoding and playing sounds.
#include "desktop/Audio.h"

#include <algorithm>
#include <cstring>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"

namespace desktop {

namespace {
// Opens the SDL mixer, decodes WAV bytes into chunks kept by name and plays them on numbered
// channels. The device opens in the constructor or through OpenInBackground, whose work leaves its
// results in openerOpened and prepared; FinishOpening must then be called to take them over. Until
// that happens open stays false, so Register and Play refuse. Channels paused one by one are
// remembered in heldChannels, so that resuming everything leaves them paused.
constexpr int kChannels = 16;
// Adding 0.5 before the cut rounds to nearest: 0.3 of 128 is 38.4, which gives 38, and 2.0 is
// clamped to 128.
int ToMixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

bool Audio::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        eng::Log::Warning(std::string("No sound: ") + SDL_GetError());
        return false;
    }
    // A short buffer keeps a tap's click close to the tap.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        eng::Log::Warning(std::string("No sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    return true;
}

Audio::Audio(bool openNow) { open = openNow && OpenDevice(); }

void Audio::OpenInBackground(Prepare prepare, bool onThread) {
    if (open || opening) return;
    opening = true;
    auto work = [this, prepare = std::move(prepare), onThread] {
        openerOpened = OpenDevice();
        const char* driver = openerOpened ? SDL_GetCurrentAudioDriver() : nullptr;
        // Runs on the opener's thread when there is one, so the sounds are only collected here;
        // chunks is left to FinishOpening.
        if (openerOpened && prepare) prepared = prepare(driver && std::strcmp(driver, "dummy") != 0);
        // Set after both results, since FinishOpening reads them once it sees this flag.
        openerDone = true;
        if (!onThread) return;
        // The main loop may be waiting for events: wake it to install the sounds.
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
        // SDL keeps this thread's error text in memory of its own, freed only for threads that SDL made.
        SDL_TLSCleanup();
    };
    if (onThread)
        opener = std::thread(std::move(work));
    else
        work();
}

bool Audio::FinishOpening() {
    if (!opening || installed || !openerDone) return false;
    if (opener.joinable()) opener.join();
    installed = true;
    // Must come before the loop: Register refuses sounds while open is false.
    open = openerOpened;
    for (const Prepared& sound : prepared) Register(sound.name, sound.wav);
    prepared.clear();
    return true;
}

Audio::~Audio() {
    if (opener.joinable()) opener.join();
    // An opening that ended but was never installed still holds the device, which has to be closed
    // below.
    if (opening && !installed) open = openerOpened;
    if (!open) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::IsHeard() const {
    const char* driver = open ? SDL_GetCurrentAudioDriver() : nullptr;
    return driver && std::strcmp(driver, "dummy") != 0;
}

void Audio::HaltChunk(Mix_Chunk* chunk) {
    // A channel still playing a freed sound would read freed memory.
    for (int c = 0; c < kChannels; ++c)
        if (Mix_GetChunk(c) == chunk) Mix_HaltChannel(c);
}

void Audio::Release(const std::string& name) {
    auto it = chunks.find(name);
    if (it == chunks.end()) return;
    HaltChunk(it->second);
    Mix_FreeChunk(it->second);
    chunks.erase(it);
}

bool Audio::Register(const std::string& name, const std::vector<unsigned char>& wavBytes) {
    if (!open) return false;
    SDL_RWops* source = SDL_RWFromConstMem(wavBytes.data(), static_cast<int>(wavBytes.size()));
    // The 1 hands source over to the mixer, which closes it even when decoding fails.
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        eng::Log::Warning("Sound " + name + " does not decode: " + Mix_GetError());
        return false;
    }
    // Only after a successful decode, so bytes that fail leave the earlier sound of that name in
    // place.
    Release(name);
    chunks[name] = chunk;
    return true;
}

int Audio::Play(const std::string& name, float volume, int repeats) {
    if (!open) return -1;
    auto it = chunks.find(name);
    if (it == chunks.end()) return -1;
    // Repeats come on top of the first playing: 0 plays once, 2 three times, -1 without end. With
    // no free channel the result is -1.
    int channel = Mix_PlayChannel(-1, it->second, std::max(repeats, -1));
    if (channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
    return channel;
}

void Audio::Stop(int channel) {
    if (!open || channel < 0) return;
    Mix_HaltChannel(channel);
    // A later sound may get this channel number and must not inherit the hold.
    heldChannels.erase(channel);
}

void Audio::Pause(int channel) {
    if (!open || channel < 0) return;
    Mix_Pause(channel);
    heldChannels.insert(channel);
}

void Audio::Resume(int channel) {
    if (!open || channel < 0) return;
    Mix_Resume(channel);
    heldChannels.erase(channel);
}

void Audio::SetVolume(int channel, float volume) {
    if (open && channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

void Audio::SetPaused(bool paused) {
    if (!open) return;
    if (paused) {
        Mix_Pause(-1);
        return;
    }
    for (int c = 0; c < kChannels; ++c)
        if (!heldChannels.count(c)) Mix_Resume(c);
}

}  // namespace desktop
