// AudioSource.h: an audio source of the engine: one clip at a time, with volume and mute; and its recording fake.
#pragma once

#include <set>
#include <string>

// Clips are named; a source plays the clip put on it, looping, until paused.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    // Keeps the clip's audio data in memory, or releases it.
    virtual void SetClipLoaded(const std::string& clip, bool isLoaded) = 0;
    virtual void SetClip(const std::string& clip) = 0;
    // Starts the clip, or resumes it where it was paused.
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(float volume) = 0;  // 0 to 1
    virtual float Volume() const = 0;
    virtual void SetMute(bool isMute) = 0;
    virtual bool IsMuted() const = 0;
};

// Keeps the state a real source would have, and plays nothing.
class RecordingAudioSource : public AudioSource {
public:
    std::set<std::string> loadedClips;
    std::string clip;
    bool isPlaying = false;
    float volume = 1;
    bool isMuted = false;
    int playCount = 0;

    void SetClipLoaded(const std::string& name, bool isLoaded) override {
        if (isLoaded)
            loadedClips.insert(name);
        else
            loadedClips.erase(name);
    }
    void SetClip(const std::string& name) override { clip = name; }
    void Play() override { isPlaying = true, ++playCount; }
    void Pause() override { isPlaying = false; }
    bool IsPlaying() const override { return isPlaying; }
    void SetVolume(float v) override { volume = v < 0 ? 0 : v > 1 ? 1 : v; }
    float Volume() const override { return volume; }
    void SetMute(bool mute) override { isMuted = mute; }
    bool IsMuted() const override { return isMuted; }
};
