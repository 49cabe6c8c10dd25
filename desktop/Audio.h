// Audio.h: sound effects and music through SDL2_mixer, silent when there is no sound device.
#pragma once

#include <map>
#include <set>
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
    // Open on a real output (not SDL's dummy driver): there is someone to hear what is played.
    bool IsHeard() const;
    // False for bytes that do not decode (the sound is then silent, and the reason logged).
    bool Register(const std::string& name, const std::vector<unsigned char>& wavBytes);
    bool Has(const std::string& name) const { return chunks.count(name) != 0; }
    // Plays a registered sound once and then `repeats` times more (-1: until stopped, as music is), at
    // `volume` 0..1; answers the channel or -1.
    int Play(const std::string& name, float volume = 1, int repeats = 0);
    // Frees a registered sound, stopping the channels that play it.
    void Release(const std::string& name);
    void Stop(int channel);
    void SetVolume(int channel, float volume);
    // One channel held where it is (the music paused by the game), and let go on.
    void Pause(int channel);
    void Resume(int channel);
    // Pauses everything while the application is paused, and resumes it, except what the game paused itself.
    void SetPaused(bool paused);

private:
    void HaltChunk(Mix_Chunk* chunk);

    bool open = false;
    std::map<std::string, Mix_Chunk*> chunks;
    std::set<int> heldChannels;  // paused by Pause, not by the application's pause
};

}  // namespace desktop
