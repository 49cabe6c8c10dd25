// Screenshot.h: saving what the renderer has drawn this frame as a PNG file, and naming the shots.
#pragma once

#include <string>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

namespace desktop {

// Reads the frame back (before it is presented) and writes it; false with `error` on failure.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error);

// The file of a numbered or named shot: "shots/run.png" gives "shots/run-000120.png" for frame 120
// and "shots/run-won.png" for the shot "won"; with no pattern, a named shot is "won.png".
std::string ShotPath(const std::string& pattern, const std::string& suffix);
std::string FrameShotPath(const std::string& pattern, long frame);

}  // namespace desktop
