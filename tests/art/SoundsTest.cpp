// SoundsTest.cpp: the synthesised sounds: the effects the game names, their lengths and levels, silence at
// both ends, and a music loop that joins its own start without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/Sounds.h"

namespace {

constexpr double kFull = 32767;

double Peak(const art::Pcm& pcm) {
    int peak = 0;
    for (int16_t s : pcm.samples) peak = std::max(peak, std::abs(int(s)));
    return peak / kFull;
}

// Root mean square of channel `c` over frames [first, first + count).
double Rms(const art::Pcm& pcm, int c, int first, int count) {
    double sum = 0;
    for (int i = first; i < first + count; ++i) {
        double s = pcm.samples[size_t(i) * size_t(pcm.channels) + size_t(c)] / kFull;
        sum += s * s;
    }
    return std::sqrt(sum / count);
}

// The largest step between consecutive samples of a channel, the way a click shows itself.
int LargestStep(const art::Pcm& pcm, int c) {
    int largest = 0;
    for (int i = 1; i < pcm.Frames(); ++i) {
        int step = pcm.samples[size_t(i) * size_t(pcm.channels) + size_t(c)] -
                   pcm.samples[size_t(i - 1) * size_t(pcm.channels) + size_t(c)];
        largest = std::max(largest, std::abs(step));
    }
    return largest;
}

TEST(Sounds, EffectsHaveTheirLengthsLevelsAndSilentEnds) {
    struct Case {
        const char* name;
        int channels;
        double shortest, longest;  // seconds
    };
    const Case cases[] = {
        {"Button.mp3", 1, 0.02, 0.12},
        {"Wood.mp3", 1, 0.08, 0.4},
        {"win.mp3", 2, 1.0, 2.0},
    };
    for (const Case& c : cases) {
        art::Pcm pcm = art::SoundEffect(c.name);
        ASSERT_EQ(pcm.rate, 44100) << c.name;
        ASSERT_EQ(pcm.channels, c.channels) << c.name;
        EXPECT_GE(pcm.Seconds(), c.shortest) << c.name;
        EXPECT_LE(pcm.Seconds(), c.longest) << c.name;
        // Loud enough to hear, with headroom so that overlapping effects do not clip.
        EXPECT_GT(Peak(pcm), 0.3) << c.name;
        EXPECT_LT(Peak(pcm), 0.8) << c.name;
        for (int ch = 0; ch < pcm.channels; ++ch) {
            // Starting or stopping away from zero is a click.
            EXPECT_LT(std::abs(pcm.samples[size_t(ch)]), 0.01 * kFull) << c.name;
            EXPECT_LT(std::abs(pcm.samples[pcm.samples.size() - size_t(pcm.channels) + size_t(ch)]), 0.01 * kFull)
                << c.name;
            EXPECT_LT(Rms(pcm, ch, pcm.Frames() - 220, 220), 0.01) << c.name << " is cut off, not faded out";
            EXPECT_LT(LargestStep(pcm, ch), 0.3 * kFull) << c.name;
        }
    }
}

TEST(Sounds, EffectsAreFoundByTheGamesNamesOnly) {
    EXPECT_EQ(art::SoundEffectNames(), (std::vector<std::string>{"Button.mp3", "Wood.mp3", "win.mp3"}));
    for (const std::string& name : art::SoundEffectNames()) {
        EXPECT_TRUE(art::SoundEffect(name).samples == art::SoundEffect(name).samples) << name;
    }
    EXPECT_TRUE(art::SoundEffect("Missing.mp3").samples.empty());
    EXPECT_TRUE(art::SoundEffect("button.mp3").samples.empty());
    EXPECT_FALSE(art::SoundEffect("Wood.mp3").samples == art::SoundEffect("Button.mp3").samples);
}

TEST(Sounds, MusicLoopsAreQuietAndJoinTheirStartWithoutASeam) {
    ASSERT_GE(art::MusicTrackCount(), 1);
    std::vector<std::vector<int16_t>> tracks;
    for (int track = 0; track < art::MusicTrackCount(); ++track) {
        art::Pcm pcm = art::SynthesiseMusicLoop(track);
        ASSERT_EQ(pcm.rate, 44100);
        ASSERT_EQ(pcm.channels, 2);
        EXPECT_GE(pcm.Seconds(), 20.0) << track;
        EXPECT_LE(pcm.Seconds(), 40.0) << track;
        EXPECT_LT(Peak(pcm), 0.55) << track;
        EXPECT_GT(Peak(pcm), 0.2) << track;
        const int edge = 10;  // frames, a quarter of a millisecond
        for (int c = 0; c < 2; ++c) {
            double overall = Rms(pcm, c, 0, pcm.Frames());
            EXPECT_GT(overall, 0.03) << track;
            // The step from the last sample to the first is an ordinary step of the music ...
            int join = std::abs(pcm.samples[size_t(c)] - pcm.samples[pcm.samples.size() - 2 + size_t(c)]);
            std::vector<int> steps;
            for (int i = 1; i < pcm.Frames(); ++i) {
                size_t at = size_t(i) * 2 + size_t(c);
                steps.push_back(std::abs(pcm.samples[at] - pcm.samples[at - 2]));
            }
            std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
            EXPECT_LE(join, steps[steps.size() * 99 / 100]) << "track " << track << " channel " << c;
            // ... and the music sounds right through it: notes still ringing at the end carry on into the start.
            // A loop rendered as a one-shot starts from silence (and a faded one ends in it), heard as a gap
            // every time the loop comes round.
            EXPECT_GT(Rms(pcm, c, 0, edge), 0.15 * overall) << track;
            EXPECT_GT(Rms(pcm, c, pcm.Frames() - edge, edge), 0.15 * overall) << track;
        }
        tracks.push_back(pcm.samples);
        EXPECT_TRUE(art::SynthesiseMusicLoop(track).samples == pcm.samples) << "track " << track << " not repeatable";
    }
    for (size_t a = 0; a < tracks.size(); ++a) {
        for (size_t b = a + 1; b < tracks.size(); ++b) EXPECT_FALSE(tracks[a] == tracks[b]);
    }
}

}  // namespace
