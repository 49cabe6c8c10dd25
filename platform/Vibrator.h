// Vibrator.h: the Android vibrator service as the game uses it, and a fake that records each vibration.
#pragma once

#include <vector>

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual int ApiLevel() const = 0;  // the system's API level
    virtual bool HasVibrator() const = 0;
    virtual bool HasAmplitudeControl() const = 0;
    virtual int DefaultAmplitude() const = 0;
    virtual void Cancel() = 0;
    // API level 26 and above: one vibration at an amplitude of 1 to 255.
    virtual void OneShot(long milliseconds, int amplitude) = 0;
    // Lower API levels: the plain timed vibration.
    virtual void Vibrate(long milliseconds) = 0;
};

// A phone of the given API level; remembers every vibration and cancel.
class RecordingVibrator : public Vibrator {
public:
    struct Call {
        long milliseconds = 0;
        int amplitude = 0;  // 0 for the plain timed vibration
    };

    int apiLevel = 30;
    bool hasVibrator = true;
    bool hasAmplitudeControl = true;
    int defaultAmplitude = 128;
    int cancels = 0;
    std::vector<Call> calls;

    int ApiLevel() const override { return apiLevel; }
    bool HasVibrator() const override { return hasVibrator; }
    bool HasAmplitudeControl() const override { return hasAmplitudeControl; }
    int DefaultAmplitude() const override { return defaultAmplitude; }
    void Cancel() override { ++cancels; }
    void OneShot(long milliseconds, int amplitude) override { calls.push_back({milliseconds, amplitude}); }
    void Vibrate(long milliseconds) override { calls.push_back({milliseconds, 0}); }
};
