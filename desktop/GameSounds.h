// GameSounds.h: the game's synthesised sound effects and music, registered with the mixer under the file
// names the game asks for.
#pragma once

#include <string>
#include <vector>

#include "desktop/Audio.h"

namespace desktop {

// "Button.mp3", "Wood.mp3" and "win.mp3" (the names are the game's; the sounds are WAV data).
// Answers how many were registered: none when there is no sound device.
int RegisterGameSounds(Audio& audio);

// The background music track `track` registered under `clip`, the name the scene gives it. Only when someone
// can hear it: a loop takes a moment to synthesise. False when it is not registered.
bool RegisterMusicTrack(Audio& audio, const std::string& clip, int track);

// The same, made for registering later (on a worker thread): the effects, and, when someone hears them, the
// music tracks of `musicClips` (track i for the i-th).
std::vector<Audio::Prepared> PrepareGameSounds(bool isHeard, const std::vector<std::string>& musicClips);

}  // namespace desktop
