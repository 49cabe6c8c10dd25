// Sounds.h: the game's sounds, synthesised: the three effects it plays by file name and the background music.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace art {

// 16-bit PCM; with two channels the samples are interleaved left, right.
struct Pcm {
    int rate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    int Frames() const { return channels > 0 ? int(samples.size()) / channels : 0; }
    double Seconds() const { return rate > 0 ? double(Frames()) / rate : 0; }
};

// A soft click for buttons (about 50 ms, mono).
Pcm SynthesiseClick();
// The knock of a wooden tile sliding into its cell (0.16 s, mono).
Pcm SynthesiseWoodKnock();
// A short happy jingle for a solved board (2 s, stereo).
Pcm SynthesiseWinJingle();

// Background music: gentle marimba and pad chords that loop without a seam (the last sample leads into the
// first as any sample leads into the next). 20 to 30 s, stereo, quiet.
int MusicTrackCount();
Pcm SynthesiseMusicLoop(int track);

// The effects under the names the game asks for: "Button.mp3", "Wood.mp3", "win.mp3". The data is PCM
// whatever the name says. An unknown name gives an empty Pcm.
std::vector<std::string> SoundEffectNames();
Pcm SoundEffect(std::string_view name);

}  // namespace art
