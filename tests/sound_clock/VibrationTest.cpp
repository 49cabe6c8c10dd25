// VibrationTest.cpp: the one-shot vibration and its amplitude rules, the legacy call, and a host without one.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "platform/Vibrator.h"
#include "sound_clock/Vibration.h"

namespace {

// Drives the static Vibration functions against a recording vibrator and checks which calls reach
// it. Init hands over the device and Vibrate then takes a duration, an amplitude and whether to
// cancel first. That state outlasts a test, so TearDown detaches the recorder, which dies with the
// fixture, and restores the log level.
struct VibrationFixture : ::testing::Test {
    RecordingVibrator vibrator;
    void TearDown() override {
        Vibration::Init(nullptr);
        Vibration::logLevel = 0;
    }
};

}  // namespace

TEST_F(VibrationFixture, OffAndroidItStaysUninitialisedAndDoesNothing) {
    eng::LogCapture log;
    Vibration::logLevel = 2;
    Vibration::Init(nullptr);
    EXPECT_FALSE(Vibration::IsInitialized());
    Vibration::Vibrate(28, -1, false);
    EXPECT_TRUE(log.Contains("Vibrate (28, -1, False): Not initialized", eng::LogLevel::Warning));
}

TEST_F(VibrationFixture, AmplitudesFollowTheDevice) {
    struct Case {
        const char* what;
        int apiLevel;
        bool hasAmplitudeControl;
        int amplitude;
        int expected;  // 0: the plain timed vibration
    };
    // A negative request means full strength, 0 the device's default, and larger ones are capped
    // at 255. Without amplitude control a request for 100 still becomes 255, and API level 25
    // takes the plain timed call.
    const std::vector<Case> cases = {
        {"full strength", 30, true, -1, 255},
        {"the system's default", 30, true, 0, 128},
        {"as asked", 30, true, 100, 100},
        {"above the range", 30, true, 300, 255},
        {"below the range counts as full", 30, true, -7, 255},
        {"no amplitude control", 30, false, 100, 255},
        {"an older system", 25, true, 100, 0},
    };
    for (const Case& c : cases) {
        // Resetting comes first because it also wipes the two device settings below; Init then
        // sees the finished device.
        vibrator = {};
        vibrator.apiLevel = c.apiLevel;
        vibrator.hasAmplitudeControl = c.hasAmplitudeControl;
        Vibration::Init(&vibrator);
        Vibration::Vibrate(28, c.amplitude, false);
        // An assertion, since reading calls[0] from an empty list would be undefined.
        ASSERT_EQ(vibrator.calls.size(), 1u) << c.what;
        EXPECT_EQ(vibrator.calls[0].milliseconds, 28) << c.what;
        EXPECT_EQ(vibrator.calls[0].amplitude, c.expected) << c.what;
    }
}

TEST_F(VibrationFixture, TheDefaultAmplitudeIsKeptWithinOneTo255) {
    vibrator.defaultAmplitude = 0;
    Vibration::Init(&vibrator);
    Vibration::Vibrate(10, 0, false);
    EXPECT_EQ(vibrator.calls.at(0).amplitude, 1);
}

TEST_F(VibrationFixture, CancelStopsTheRunningOneFirstAndADeviceWithoutVibratorIsLeftAlone) {
    Vibration::Init(&vibrator);
    Vibration::Vibrate(28, -1, true);
    EXPECT_EQ(vibrator.cancels, 1);
    // Changed without another Init, so Vibrate has to ask for the vibrator's presence on each
    // call.
    vibrator.hasVibrator = false;
    Vibration::Vibrate(28, -1, true);
    EXPECT_EQ(vibrator.calls.size(), 1u);
    EXPECT_EQ(vibrator.cancels, 1);
}
