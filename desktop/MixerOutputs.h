// MixerOutputs.h: the game's sound-effect player and audio sources on the desktop mixer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/SoundPlayer.h"

namespace desktop {

class Audio;

// Effects by the names they were registered under with the mixer; a name the mixer does not know still
// gets an id, which plays nothing.
class MixerSoundPlayer : public SoundPlayer {
public:
    explicit MixerSoundPlayer(Audio& audio) : audio(audio) {}
    // The mixer's channels are shared by everything: the pool's size needs no reservation of its own.
    void MakePool(int) override {}
    int Load(const std::string& assetPath) override;
    void Play(int fileId, float leftVolume, float rightVolume, int priority, int loop, float rate) override;

private:
    Audio& audio;
    std::vector<std::string> names;  // by id - 1
};

// One looping clip on one mixer channel. A clip is put in memory by `loadClip` when the game asks for it
// (the music is synthesised then), and released when the game lets it go.
class MixerSource : public AudioSource {
public:
    explicit MixerSource(Audio& audio) : audio(audio) {}
    ~MixerSource() override;
    MixerSource(const MixerSource&) = delete;
    MixerSource& operator=(const MixerSource&) = delete;

    std::function<void(const std::string& clip)> loadClip;

    void SetClipLoaded(const std::string& clip, bool isLoaded) override;
    // Changing the clip stops the one playing, as a source holds one clip.
    void SetClip(const std::string& clip) override;
    void Play() override;
    void Pause() override;
    bool IsPlaying() const override { return isPlaying; }
    void SetVolume(float volume) override;
    float Volume() const override { return volume; }
    void SetMute(bool isMute) override;
    // The device has opened since the game asked to play: the clip starts now.
    void PlayIfWaiting();
    bool IsMuted() const override { return isMuted; }
    // Counts the changes of what is heard: a fade changes it on every step.
    unsigned long HeardChanges() const { return heardChanges; }

private:
    void Stop();
    float Heard() const { return isMuted ? 0 : volume; }

    Audio& audio;
    std::string clip;
    int channel = -1;
    bool isPlaying = false;
    float volume = 1;
    bool isMuted = false;
    unsigned long heardChanges = 0;
};

}  // namespace desktop
