// Vibration.cpp: the one-shot vibration with amplitude from API level 26, the plain timed one below it.
#include "sound_clock/Vibration.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "platform/Vibrator.h"

namespace {

// Sends one vibration request to the device's vibrator, choosing the call by API level. Init
// stores the service and reads its level, and until it has been given one, Vibrate returns without
// touching the pointer. All state is static, so every caller shares the same vibrator and log
// level.
constexpr int kAmplitudeApiLevel = 26;
constexpr int kFullAmplitude = 255;

std::string CallText(long milliseconds, int amplitude, bool cancel) {
    return "Vibrate (" + std::to_string(milliseconds) + ", " + std::to_string(amplitude) + ", " +
           (cancel ? "True" : "False") + ")";
}

}  // namespace

void Vibration::Init(Vibrator* androidVibrator) {
    vibrator = androidVibrator;
    // Cleared before the null check, so passing null also switches off an earlier setup.
    isInitialized = false;
    if (!vibrator) return;
    apiLevel = vibrator->ApiLevel();
    if (apiLevel >= kAmplitudeApiLevel) defaultAmplitude = std::clamp(vibrator->DefaultAmplitude(), 1, kFullAmplitude);
    isInitialized = true;
    if (logLevel >= 1) eng::Log::Info("Vibration component initialized");
}

void Vibration::Vibrate(long milliseconds, int amplitude, bool cancel) {
    // Built before the amplitude is adjusted, so the log shows the values the caller passed.
    const std::string call = CallText(milliseconds, amplitude, cancel);
    if (!isInitialized) {
        if (logLevel >= 2) eng::Log::Warning(call + ": Not initialized");
        return;
    }
    if (!vibrator->HasVibrator()) {
        if (logLevel >= 2) eng::Log::Warning(call + ": Device doesn't have Vibrator");
        return;
    }
    if (cancel) vibrator->Cancel();
    if (apiLevel >= kAmplitudeApiLevel) {
        // For example 300 becomes 255, and -5 becomes -1 and so full strength, while 0 is replaced
        // by defaultAmplitude.
        amplitude = std::clamp(amplitude, -1, kFullAmplitude);
        if (amplitude == -1) amplitude = kFullAmplitude;
        if (amplitude == 0) amplitude = defaultAmplitude;
        if (!vibrator->HasAmplitudeControl()) {
            // Full strength is what such a device gets anyway, so only another amplitude is worth
            // a warning.
            if (logLevel >= 2 && amplitude != kFullAmplitude)
                eng::Log::Warning(call + ": Device doesn't have Amplitude Control, but Amplitude was set");
            amplitude = kFullAmplitude;
        }
        if (logLevel >= 1) eng::Log::Info(call + ": Effect called");
        vibrator->OneShot(milliseconds, amplitude);
    } else {
        if (logLevel >= 1) eng::Log::Info(call + ": Legacy called");
        // This call takes no amplitude, so the requested one has no effect here.
        vibrator->Vibrate(milliseconds);
    }
}
