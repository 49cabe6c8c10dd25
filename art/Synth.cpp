// Synth.cpp: oscillators by complex rotation (exact enough over seconds and far cheaper than sin per sample),
// envelopes with smooth onsets so that nothing clicks, and a plain two-pole band-pass for noise.
#include "art/Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "art/Shade.h"

namespace art {

namespace {

constexpr double kTau = 6.283185307179586;

// Pan law keeping loudness constant: gains for left and right.
void PanGains(double pan, double& left, double& right) {
    double angle = (std::clamp(pan, -1.0, 1.0) + 1) * kTau / 8;
    left = std::cos(angle), right = std::sin(angle);
}

}  // namespace

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

MixBuffer::MixBuffer(double seconds, int channels, bool looping, int rate)
    : rate(rate),
      channels(channels),
      frames(std::max(1, int(std::lround(seconds * rate)))),
      looping(looping),
      data(size_t(frames) * size_t(channels), 0.0f) {}

void MixBuffer::Add(long frame, int channel, double value) {
    if (looping)
        frame = ((frame % frames) + frames) % frames;
    else if (frame < 0 || frame >= frames)
        return;
    data[size_t(frame) * size_t(channels) + size_t(channel)] += float(value);
}

void MixBuffer::Strike(double start, double frequency, double gain, double decay, std::span<const Partial> partials,
                       double pan) {
    double left, right;
    PanGains(pan, left, right);
    long first = std::lround(start * rate);
    const double attack = 0.002 * rate;  // a mallet still takes a couple of milliseconds to hit
    for (const Partial& partial : partials) {
        double f = frequency * partial.ratio;
        if (f >= rate * 0.45) continue;
        double tau = decay / partial.decay * rate;
        long length = long(tau * 7);  // down by 60 dB
        std::complex<double> phase{0, 1}, turn = std::polar(1.0, kTau * f / rate);
        double fall = std::exp(-1.0 / tau), envelope = gain * partial.gain;
        for (long i = 0; i < length; ++i) {
            double onset = i < attack ? 0.5 - 0.5 * std::cos(kTau * 0.5 * double(i) / attack) : 1.0;
            double s = phase.imag() * envelope * onset;
            if (channels == 1)
                Add(first + i, 0, s);
            else
                Add(first + i, 0, s * left), Add(first + i, 1, s * right);
            phase *= turn;
            envelope *= fall;
        }
    }
}

void MixBuffer::Hold(double start, double length, double frequency, double gain, double attack, double release,
                     double pan, double detune) {
    double left, right;
    PanGains(pan, left, right);
    long first = std::lround(start * rate), total = long((length + release) * rate);
    std::complex<double> a{0, 1}, b{0, 1};
    std::complex<double> ta = std::polar(1.0, kTau * frequency * (1 + detune) / rate);
    std::complex<double> tb = std::polar(1.0, kTau * frequency * (1 - detune) / rate);
    for (long i = 0; i < total; ++i) {
        double t = double(i) / rate;
        double rise = t < attack ? 0.5 - 0.5 * std::cos(kTau * 0.5 * t / attack) : 1.0;
        double fall = t > length ? 0.5 + 0.5 * std::cos(kTau * 0.5 * std::min(1.0, (t - length) / release)) : 1.0;
        // A little of the octave above gives the pad some body without brightness.
        double s = (a.imag() + b.imag() + 0.25 * (a * a).imag()) * 0.5 * gain * rise * fall;
        if (channels == 1)
            Add(first + i, 0, s);
        else
            Add(first + i, 0, s * left), Add(first + i, 1, s * right);
        a *= ta, b *= tb;
        if ((i & 1023) == 0) a /= std::abs(a), b /= std::abs(b);  // keep the rotations on the unit circle
    }
}

void MixBuffer::Noise(double start, double length, double gain, double attack, double decay, double lowHz,
                      double highHz, uint32_t seed, double pan) {
    double left, right;
    PanGains(pan, left, right);
    // Band-pass as a difference of two one-pole low-passes.
    double kLow = 1 - std::exp(-kTau * lowHz / rate), kHigh = 1 - std::exp(-kTau * highHz / rate);
    double lpLow = 0, lpHigh = 0;
    Rng rng(seed);
    long first = std::lround(start * rate), total = long(length * rate);
    for (long i = 0; i < total; ++i) {
        double t = double(i) / rate;
        double white = rng.Unit() * 2 - 1;
        lpLow += kLow * (white - lpLow);
        lpHigh += kHigh * (white - lpHigh);
        double rise = t < attack ? 0.5 - 0.5 * std::cos(kTau * 0.5 * t / attack) : 1.0;
        double tail = t > length * 0.8 ? 0.5 + 0.5 * std::cos(kTau * 0.5 * (t - length * 0.8) / (length * 0.2)) : 1.0;
        double s = (lpHigh - lpLow) * gain * rise * tail * std::exp(-std::max(0.0, t - attack) / decay);
        if (channels == 1)
            Add(first + i, 0, s);
        else
            Add(first + i, 0, s * left), Add(first + i, 1, s * right);
    }
}

void MixBuffer::Echo(double delay, double feedback, double wet) {
    long d = std::max(1L, std::lround(delay * rate));
    std::vector<float> dry = data, echo(data.size(), 0.0f);
    // On a loop the echo of the end sounds at the start: a second pass picks up the wrapped-round tail.
    for (int pass = 0; pass < (looping ? 2 : 1); ++pass) {
        for (long i = 0; i < frames; ++i) {
            long j = i - d;
            if (j < 0 && !looping) continue;
            j = ((j % frames) + frames) % frames;
            for (int c = 0; c < channels; ++c) {
                int from = channels == 2 ? 1 - c : c;  // ping-pong: each echo crosses to the other side
                size_t src = size_t(j) * size_t(channels) + size_t(from);
                echo[size_t(i) * size_t(channels) + size_t(c)] = float((dry[src] + echo[src]) * feedback);
            }
        }
    }
    for (size_t i = 0; i < data.size(); ++i) data[i] = dry[i] + float(wet) * echo[i];
}

Pcm MixBuffer::Finish(double peak, double fadeOut) const {
    float loudest = 0;
    for (float s : data) loudest = std::max(loudest, std::fabs(s));
    double scale = loudest > 0 ? peak * 32767.0 / loudest : 0;
    Pcm pcm;
    pcm.rate = rate;
    pcm.channels = channels;
    pcm.samples.resize(data.size());
    // A one-shot sound starts and ends in silence; the fades make sure of it.
    long fadeIn = looping ? 0 : std::min(long(0.002 * rate), long(frames / 4));
    long fadeEnd = looping ? 0 : std::clamp(long(fadeOut * rate), 1L, long(frames / 2));
    for (long i = 0; i < frames; ++i) {
        double edge = 1;
        if (i < fadeIn) edge = double(i) / double(fadeIn);
        long left = frames - 1 - i;
        if (left < fadeEnd) edge = std::min(edge, 0.5 - 0.5 * std::cos(kTau * 0.5 * double(left) / double(fadeEnd)));
        for (int c = 0; c < channels; ++c) {
            size_t k = size_t(i) * size_t(channels) + size_t(c);
            pcm.samples[k] = int16_t(std::clamp(std::lround(data[k] * scale * edge), -32767L, 32767L));
        }
    }
    return pcm;
}

}  // namespace art
