// Audio.h: sound effects and music through SDL2_mixer, silent when there is no sound device.
#pragma once

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace desktop {

// Sounds are registered by name from WAV bytes (the game's synthesised effects) and played on
// free channels. With no device every call still answers, and nothing is heard: a game without
// sound is still a game.
class Audio {
public:
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool IsOpen() const { return open; }
    // False for bytes that do not decode (the sound is then silent, and the reason logged).
    bool Register(const std::string& name, const std::vector<unsigned char>& wavBytes);
    bool Has(const std::string& name) const { return chunks.count(name) != 0; }
    // Plays a registered sound once, or looped (music), at `volume` 0..1; answers the channel or -1.
    int Play(const std::string& name, float volume = 1, bool loop = false);
    void Stop(int channel);
    void SetVolume(int channel, float volume);
    // Pauses everything while the application is paused, and resumes it.
    void SetPaused(bool paused);

private:
    bool open = false;
    std::map<std::string, Mix_Chunk*> chunks;
};

}  // namespace desktop
