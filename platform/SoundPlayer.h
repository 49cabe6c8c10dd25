// SoundPlayer.h: the device's low-latency player of short sound effects, and the fake that records what it played.
#pragma once

#include <string>
#include <vector>

// Keeps short sounds in memory and starts them with little delay. Files are named by their path among the
// application's read-only assets.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Makes a pool of at most `maxStreams` sounds playing at once.
    virtual void MakePool(int maxStreams) = 0;
    // Loads a sound file and answers its id; a file that cannot be loaded still gets an id that plays nothing.
    virtual int Load(const std::string& assetPath) = 0;
    // A right volume of -1 is the same as the left one; a loop count of 0 plays once.
    virtual void Play(int fileId, float leftVolume, float rightVolume, int priority, int loop, float rate) = 0;
};

// Plays nothing; remembers the pool, the files loaded and each play by file name, in order.
class RecordingSoundPlayer : public SoundPlayer {
public:
    struct PlayCall {
        std::string file;
        float leftVolume = 0, rightVolume = 0;
        int priority = 0, loop = 0;
        float rate = 0;
    };

    int maxStreams = 0;
    std::vector<std::string> loaded;  // by id - 1
    std::vector<PlayCall> plays;

    void MakePool(int streams) override { maxStreams = streams; }
    int Load(const std::string& assetPath) override {
        loaded.push_back(assetPath);
        return static_cast<int>(loaded.size());
    }
    void Play(int fileId, float leftVolume, float rightVolume, int priority, int loop, float rate) override {
        const bool known = fileId >= 1 && fileId <= static_cast<int>(loaded.size());
        plays.push_back({known ? loaded[fileId - 1] : "?", leftVolume, rightVolume, priority, loop, rate});
    }
    // The names of the files played, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const PlayCall& call : plays) names.push_back(call.file);
        return names;
    }
};
