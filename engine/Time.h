// Time.h: the frame clock: scaled game time, unscaled and real time, deltas, frame count, fixed step.
#pragma once

#include <cstdint>

namespace eng {

struct Time {
    double time = 0;                  // game time: advances by delta × timeScale
    double unscaledTime = 0;          // frame time ignoring the time scale
    double realtimeSinceStartup = 0;  // keeps counting while the application is paused
    double deltaTime = 0;             // scaled length of the current frame
    double unscaledDeltaTime = 0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;  // game time of the last fixed step
    double timeScale = 1;
    std::int64_t frameCount = 0;

    // Waits compare against this slack so that summed frame lengths never end a wait a frame late
    // (sixty frames of 1/60 s add up to 0.9999999999999999).
    static constexpr double epsilon = 1e-7;
};

}  // namespace eng
