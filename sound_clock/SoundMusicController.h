// SoundMusicController.h: the three sound effects, the background music with its fades, and their two settings.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

class AudioSource;
class SoundPlayer;

// The smooth step of the music fades: `from` at x = 0 to `to` at x = 1, x clamped to 0..1. At either end it
// gives the end value exactly, which is how a fade knows it is over.
float FadeVolume(float from, float to, float x);

class SoundMusicController : public eng::Component {
public:
    // The first one created; a later copy destroys itself.
    static inline SoundMusicController* instance = nullptr;

    static constexpr double kFadeSeconds = 1.5;
    static constexpr int kMaxStreams = 16;

    bool isMuteMusic = false;
    AudioSource* musicSource = nullptr;     // taken from the device at creation
    std::vector<std::string> musics;        // the music tracks, supplied by the scene
    int trackAtStart = 2;                   // the track kept in memory and put on the source at creation
    bool isSettingOn = false;               // a fade-in runs on the fixed steps
    bool isSettingOff = false;              // a fade-out runs on the fixed steps
    eng::RoutineHandle changeMusicRoutine;  // the track change in progress
    int soundClickID = 0;
    int soundWinID = 0;
    int soundMoveID = 0;
    double startTime = 0;  // game time at which the running settings fade began; 0: none timed yet
    float t = 0;           // progress of the last fade step, elapsed seconds / 1.5
    bool isFirst = true;   // SetMuteMusic has not been called yet
    bool isMuteSounds = false;
    AudioSource* effectSource = nullptr;  // taken from the device at creation
    SoundPlayer* soundPlayer = nullptr;   // the native effect player, taken from the device at creation
    std::string keySetSounds = "Sounds";
    std::string keySetMusic = "Music";

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void PlaySound_Click();
    void PlaySound_Move();
    void PlaySound_Win();
    void SetMuteSounds();
    void SetMuteMusic(bool smooth);
    bool isStatusMuteSound() const;
    bool isStatusMuteMusic() const;
    void PlayMusicBG();
    void StopMusicBG();
    void ChangeMusic(int id);

private:
    void PlayEffect(int fileId);
    // Keeps only track `id` of `musics` in memory.
    void KeepOnlyTrack(int id);
    // The volume of a fade begun at `start`, now.
    float FadeStep(double& start, float from, float to);
    eng::Routine RunChangeMusic(int id);
};
