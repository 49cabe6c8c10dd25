// GameSounds.cpp: synthesising the effects and the music and handing them to the mixer.
#include "desktop/GameSounds.h"

#include "art/Sounds.h"
#include "art/Wav.h"
#include "desktop/Audio.h"

namespace desktop {

int RegisterGameSounds(Audio& audio) {
    if (!audio.IsOpen()) return 0;  // nothing would be heard: spare the synthesis
    int registered = 0;
    for (const std::string& name : art::SoundEffectNames())
        registered += audio.Register(name, art::EncodeWav(art::SoundEffect(name)));
    return registered;
}

std::vector<Audio::Prepared> PrepareGameSounds(bool isHeard, const std::vector<std::string>& musicClips) {
    std::vector<Audio::Prepared> sounds;
    for (const std::string& name : art::SoundEffectNames())
        sounds.push_back({name, art::EncodeWav(art::SoundEffect(name))});
    if (isHeard)
        for (std::size_t i = 0; i < musicClips.size(); ++i)
            sounds.push_back({musicClips[i], art::EncodeWav(art::SynthesiseMusicLoop(static_cast<int>(i)))});
    return sounds;
}

bool RegisterMusicTrack(Audio& audio, const std::string& clip, int track) {
    if (!audio.IsHeard()) return false;
    return audio.Register(clip, art::EncodeWav(art::SynthesiseMusicLoop(track)));
}

}  // namespace desktop
