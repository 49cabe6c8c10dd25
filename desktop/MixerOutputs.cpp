// MixerOutputs.cpp: effect ids and the looping source over the mixer's channels.
#include "desktop/MixerOutputs.h"

#include <algorithm>

#include "desktop/Audio.h"

namespace desktop {

int MixerSoundPlayer::Load(const std::string& assetPath) {
    // Ids count from 1, so the first path loaded gets id 1 and sits at names[0]; a path loaded
    // twice gets two ids.
    names.push_back(assetPath);
    return static_cast<int>(names.size());
}

void MixerSoundPlayer::Play(int fileId, float leftVolume, float rightVolume, int, int loop, float) {
    if (fileId < 1 || fileId > static_cast<int>(names.size())) return;
    // One volume for both sides: the game plays its effects centred.
    const float volume = std::max(leftVolume, rightVolume < 0 ? leftVolume : rightVolume);
    audio.Play(names[fileId - 1], volume, loop);
}

MixerSource::~MixerSource() { Stop(); }

void MixerSource::SetClipLoaded(const std::string& name, bool isLoaded) {
    if (!isLoaded) {
        // Stop comes first, so that this source gives up its channel before the clip is released.
        if (name == clip) Stop();
        audio.Release(name);
    } else if (!audio.Has(name) && loadClip) {
        loadClip(name);
    }
}

void MixerSource::SetClip(const std::string& name) {
    if (name == clip) return;
    // A new clip stays silent until Play is called; setting the current one again leaves it
    // sounding.
    Stop();
    clip = name;
}

void MixerSource::Play() {
    isPlaying = true;
    if (channel >= 0) {
        audio.Resume(channel);
        return;
    }
    if (!audio.Has(clip) && loadClip) loadClip(clip);
    // If this yields a negative channel, isPlaying stays true and PlayIfWaiting can try again.
    channel = audio.Play(clip, Heard(), -1);
}

void MixerSource::PlayIfWaiting() {
    if (isPlaying && channel < 0) channel = audio.Play(clip, Heard(), -1);
}

void MixerSource::Pause() {
    // The channel is kept, so Play resumes it.
    isPlaying = false;
    audio.Pause(channel);
}

void MixerSource::Stop() {
    audio.Stop(channel);
    channel = -1;
    isPlaying = false;
}

void MixerSource::SetVolume(float v) {
    const float before = Heard();
    volume = std::clamp(v, 0.0f, 1.0f);
    // Setting 1.5 over 1 clamps to 1 and counts no change.
    if (Heard() != before) ++heardChanges;
    audio.SetVolume(channel, Heard());
}

void MixerSource::SetMute(bool mute) {
    const float before = Heard();
    isMuted = mute;
    if (Heard() != before) ++heardChanges;
    audio.SetVolume(channel, Heard());
}

}  // namespace desktop
