// Sounds.cpp: the three effects. Each is a few struck or noisy partials with envelopes that start and end
// smoothly, normalised well below full scale so that they never clip when they overlap.
#include "art/Sounds.h"

#include "art/Synth.h"

namespace art {

Pcm SynthesiseClick() {
    // A small, soft tick: a high, very short partial for definition over a rounder body.
    static constexpr Partial kTick[] = {{1.0, 1.0, 1.0}, {2.3, 0.25, 2.0}};
    static constexpr Partial kBody[] = {{1.0, 1.0, 1.0}, {2.9, 0.2, 1.5}};
    MixBuffer mix(0.05, 1, false);
    mix.Strike(0.001, 1900, 0.6, 0.006, kTick);
    mix.Strike(0.001, 740, 0.5, 0.012, kBody);
    mix.Noise(0.0, 0.012, 0.4, 0.0005, 0.002, 2500, 7000, 7);
    return mix.Finish(0.5);
}

Pcm SynthesiseWoodKnock() {
    // A hollow wooden block: modes of a small bar (inharmonic, the high ones dying fast), a short burst
    // of the impact, and a quiet scrape of the tile sliding over the board.
    MixBuffer mix(0.16, 1, false);
    mix.Noise(0.0, 0.12, 0.35, 0.02, 0.05, 300, 2200, 11);
    mix.Strike(0.004, 430, 1.0, 0.022, kWoodBlock);
    mix.Noise(0.004, 0.015, 0.8, 0.0008, 0.003, 600, 4000, 12);
    return mix.Finish(0.7);
}

Pcm SynthesiseWinJingle() {
    // C major rising: four quick marimba notes, then the chord rings out under two bell-like sparkles.
    MixBuffer mix(2.0, 2, false);
    const int arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        mix.Strike(0.01 + 0.11 * i, NoteHz(arpeggio[i]), 0.6, 0.35, kMarimba, -0.4 + 0.27 * i);
    }
    for (int note : {60, 67, 72, 76, 79}) mix.Strike(0.48, NoteHz(note), 0.35, 0.7, kMarimba);
    for (int note : {48, 55}) mix.Hold(0.48, 0.5, NoteHz(note), 0.18, 0.02, 0.6);
    mix.Strike(0.62, NoteHz(88), 0.22, 0.5, kBell, 0.5);
    mix.Strike(0.74, NoteHz(91), 0.2, 0.5, kBell, -0.5);
    mix.Strike(0.86, NoteHz(96), 0.16, 0.45, kBell, 0.2);
    mix.Echo(0.19, 0.25, 0.35);
    return mix.Finish(0.7, 0.35);
}

std::vector<std::string> SoundEffectNames() { return {"Button.mp3", "Wood.mp3", "win.mp3"}; }

Pcm SoundEffect(std::string_view name) {
    if (name == "Button.mp3") return SynthesiseClick();
    if (name == "Wood.mp3") return SynthesiseWoodKnock();
    if (name == "win.mp3") return SynthesiseWinJingle();
    return {};
}

}  // namespace art
