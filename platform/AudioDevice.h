// AudioDevice.h: the audio outputs the host gives the game before its scene loads; none plays nothing.
#pragma once

class AudioSource;
class SoundPlayer;

// One device per process, as a phone has one: the host fills it in at start (the headless host and the tests
// with recording fakes), and the sound controller takes its outputs when it is created.
struct AudioDevice {
    static inline SoundPlayer* soundPlayer = nullptr;   // short effects
    static inline AudioSource* musicSource = nullptr;   // the music
    static inline AudioSource* effectSource = nullptr;  // the engine's own effects, muted with the effects setting
};
