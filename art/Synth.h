// Synth.h: the building blocks of the synthesised sounds: a float mix buffer, struck and sustained tones,
// filtered noise, and the final conversion to 16-bit PCM.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "art/Sounds.h"

namespace art {

// One partial of a struck tone: its frequency and loudness relative to the fundamental, and how many times
// faster than the fundamental it dies away.
struct Partial {
    double ratio, gain, decay;
};

// The tones the sounds are made of.
constexpr Partial kMarimba[] = {{1.0, 1.0, 1.0}, {3.93, 0.28, 2.8}, {9.2, 0.06, 5.5}};
constexpr Partial kBell[] = {{1.0, 1.0, 1.0}, {2.76, 0.4, 1.6}, {5.4, 0.2, 2.6}, {8.9, 0.08, 4.0}};
constexpr Partial kWoodBlock[] = {{1.0, 1.0, 1.0}, {2.32, 0.55, 1.8}, {3.9, 0.3, 3.0}, {6.1, 0.12, 4.5}};
constexpr Partial kRound[] = {{1.0, 1.0, 1.0}, {2.0, 0.15, 2.0}};

// A mix of `frames` frames of `channels` channels in floats. A looping mix wraps notes that run past its end
// round to its start, so that the loop's end flows into its beginning.
class MixBuffer {
public:
    MixBuffer(double seconds, int channels, bool looping, int rate = 44100);

    int Rate() const { return rate; }
    int Frames() const { return frames; }

    // A decaying tone of `partials` whose fundamental falls by 1/e in `decay` seconds: marimba bars, bells,
    // a wooden knock. `pan` −1 left .. 1 right.
    void Strike(double start, double frequency, double gain, double decay, std::span<const Partial> partials,
                double pan = 0);

    // A soft sustained tone: two slightly detuned sines with a slow attack and release; for pads and bass.
    void Hold(double start, double length, double frequency, double gain, double attack, double release, double pan = 0,
              double detune = 0.0025);

    // Band-limited noise shaped by a rise and an exponential fall: the scrape of a slide, a mallet's tick.
    void Noise(double start, double length, double gain, double attack, double decay, double lowHz, double highHz,
               uint32_t seed, double pan = 0);

    // A feedback echo between the channels (ping-pong when stereo); wraps round a looping mix.
    void Echo(double delay, double feedback, double wet);

    // Scales the mix so that its loudest sample reaches `peak` (of full scale), fades the start (2 ms) and the
    // last `fadeOut` seconds of a non-looping mix to silence, and quantises.
    Pcm Finish(double peak, double fadeOut = 0.002) const;

private:
    void Add(long frame, int channel, double value);

    int rate, channels, frames;
    bool looping;
    std::vector<float> data;
};

// Equal-tempered pitch of a MIDI note number (69 = A above middle C = 440 Hz).
double NoteHz(int midi);

}  // namespace art
