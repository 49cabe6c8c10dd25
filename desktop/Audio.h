// Audio.h: sound effects and music through SDL2_mixer, silent when there is no sound device.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace desktop {

// Sounds are registered by name from WAV bytes (the game's synthesised effects) and played on
// free channels. With no device every call still answers, and nothing is heard: a game without
// sound is still a game.
class Audio {
public:
    // A sound made away from the main thread: its name and WAV bytes.
    struct Prepared {
        std::string name;
        std::vector<unsigned char> wav;
    };
    using Prepare = std::function<std::vector<Prepared>(bool isHeard)>;

    // Opens the device now; with `openNow` false, nothing until OpenInBackground.
    explicit Audio(bool openNow = true);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Looking for a device can take a tenth of a second and making the music longer: a worker thread opens the
    // device and then runs `prepare` (told whether anyone hears it) to make the sounds, while the frames go on.
    // Without `onThread` (where no thread can be started) the same is done here, before the call returns.
    void OpenInBackground(Prepare prepare, bool onThread = true);
    // Between frames: once the worker is done, the device is open here and what it made is registered; true
    // on that call only.
    bool FinishOpening();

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
    static bool OpenDevice();

    bool open = false;
    std::thread opener;
    bool opening = false;       // OpenInBackground was called
    bool installed = false;     // and FinishOpening has installed what it made
    bool openerOpened = false;  // written by the worker, read once it has been joined
    std::vector<Prepared> prepared;
    std::atomic<bool> openerDone{false};
    std::map<std::string, Mix_Chunk*> chunks;
    std::set<int> heldChannels;  // paused by Pause, not by the application's pause
};

}  // namespace desktop
