// Vibration.h: one short vibration of the device; off Android there is no vibrator and it does nothing.
#pragma once

class Vibrator;

class Vibration {
public:
    // The Android host hands over the system's vibrator service; every other host passes none, and the utility
    // stays uninitialised. Calling it again starts afresh with the new service.
    static void Init(Vibrator* androidVibrator);
    static bool IsInitialized() { return isInitialized; }

    // Amplitude -1 is full strength (255), 0 the system's default; with `cancel` a running vibration stops first.
    static void Vibrate(long milliseconds, int amplitude, bool cancel);

    // 0 logs nothing; 1 the initialisation and each call; 2 also the warnings.
    static inline int logLevel = 0;

private:
    static inline Vibrator* vibrator = nullptr;
    static inline bool isInitialized = false;
    static inline int apiLevel = 0;
    static inline int defaultAmplitude = 255;
};
