// Options.h: the command line of the `slidewood` program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct StartOptions;

namespace desktop {

struct Options {
    bool headless = false;       // offscreen video, dummy audio, software renderer, fixed clock
    std::string scriptPath;      // timed input to replay on a fixed 1/60 s clock
    std::string screenshotPath;  // PNG file, or the pattern of numbered and named shots
    int screenshotEvery = 0;     // save a numbered shot every N frames (0: none)
    int frames = 0;              // stop after this many frames (0: no limit)
    std::string dataFolder;      // empty: the user's data folder
    int windowWidth = 540;
    int windowHeight = 960;
    std::optional<std::uint32_t> seed;   // seeds the shared random generator
    int level = 0;                       // a classic level to open at start, unlocked (0: the player's current one)
    int pictureCol = 0, pictureRow = 0;  // a picture level of this size to open at start (0: none)
    std::string photoPath;               // a photo file to crop into a photo puzzle at start
    std::string audioFile;       // record the mix to this file (raw 16-bit stereo at 44100 Hz) instead of playing it
    bool stats = false;          // print start-up and frame times at exit
    bool qa = false;             // started for checks: the game scene carries the QA tool
    std::string frameTimesPath;  // write each frame's work and interval to this file at exit
    bool help = false;

    // A fixed clock when the run must repeat exactly: headless, or replaying a script.
    bool FixedClock() const { return headless || !scriptPath.empty(); }
    // The seed of the run's random draws (the game's, the advertisements' fills): the one given; none for a run
    // that must repeat, whose draws then start where they always do; otherwise one from the clock, so that a
    // player's runs differ (each start its own shuffles, its own unfilled advertisements).
    std::optional<unsigned> RunSeed() const;
};

// Parses the arguments after the program name. Answers nothing and sets `error` on a bad line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// What a start opens for these options. A check (of one level, picture or photo, or with the QA tool) starts as a
// returning player: the first start would open classic level 1 with its tutorial over it.
StartOptions StartFor(const Options& options);

extern const char* const kUsage;

}  // namespace desktop
