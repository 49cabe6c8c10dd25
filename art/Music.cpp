// Music.cpp: the background loops: a slow chord progression on a soft pad, a marimba picking out the chords
// in eighths, and a round bass, all written into a looping mix so the loop has no seam.
#include <vector>

#include "art/Sounds.h"
#include "art/Synth.h"

namespace art {

namespace {

struct Song {
    double beat;                           // seconds per beat; four beats to a bar
    std::vector<std::vector<int>> chords;  // one chord a bar, as MIDI notes, lowest first
    std::vector<int> pattern;              // the marimba's chord tones for the eight eighths of a bar
};

const Song kSongs[] = {
    // Cmaj7 Am7 Fmaj7 G6 Em7 Am7 Dm7 G7sus: unhurried, resolving back into its own start.
    {0.75,
     {{48, 55, 59, 64},
      {45, 52, 55, 60},
      {41, 48, 52, 57},
      {43, 50, 52, 59},
      {40, 47, 50, 55},
      {45, 52, 55, 60},
      {38, 45, 48, 53},
      {43, 50, 53, 60}},
     {0, 1, 2, 3, 2, 1, 3, 2}},
    // Fmaj7 Em7 Dm9 Cmaj7 Bbmaj7 Am7 Gsus G: a little brighter, in F.
    {0.7,
     {{41, 48, 52, 57},
      {40, 47, 50, 55},
      {38, 45, 52, 53},
      {36, 43, 47, 52},
      {46, 53, 57, 62},
      {45, 52, 55, 60},
      {43, 50, 53, 60},
      {43, 50, 55, 59}},
     {0, 2, 1, 3, 1, 2, 3, 1}},
};

}  // namespace

int MusicTrackCount() { return int(std::size(kSongs)); }

Pcm SynthesiseMusicLoop(int track) {
    const Song& song = kSongs[((track % MusicTrackCount()) + MusicTrackCount()) % MusicTrackCount()];
    const double bar = song.beat * 4;
    const int bars = int(song.chords.size());
    MixBuffer mix(bar * bars, 2, true);
    for (int b = 0; b < bars; ++b) {
        const std::vector<int>& chord = song.chords[size_t(b)];
        double start = b * bar;
        // The pad: the upper chord tones, held over the bar and released into the next.
        for (size_t k = 1; k < chord.size(); ++k) {
            mix.Hold(start, bar, NoteHz(chord[k] + 12), 0.05, 0.9, 1.2, -0.5 + 0.5 * double(k - 1));
        }
        // The bass on beats one and three.
        mix.Strike(start, NoteHz(chord[0]), 0.3, 0.8, kRound);
        mix.Strike(start + 2 * song.beat, NoteHz(chord[0]), 0.2, 0.7, kRound);
        // The marimba: eighth notes over the chord an octave up, gently accented on the beat, panned apart.
        for (int e = 0; e < 8; ++e) {
            int note = chord[size_t(song.pattern[size_t(e)])] + 24;
            double accent = e % 2 == 0 ? 0.2 : 0.14;
            // Every other bar the last eighth leaps up an octave, a small figure that marks the phrase.
            if (e == 7 && b % 2 == 1) note += 12, accent = 0.12;
            // The accented notes swap sides every bar, so that neither side is the louder.
            double pan = (e % 2 == 0) == (b % 2 == 0) ? -0.35 : 0.35;
            mix.Strike(start + e * song.beat * 0.5, NoteHz(note), accent, 0.5, kMarimba, pan);
        }
    }
    mix.Echo(song.beat * 0.75, 0.3, 0.3);
    return mix.Finish(0.45);
}

}  // namespace art
