// SoundMusicController.cpp: playing the effects, fading the music in and out on the fixed steps, the settings.
#include "sound_clock/SoundMusicController.h"

#include <algorithm>

#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "platform/AudioDevice.h"
#include "platform/AudioSource.h"
#include "platform/SoundPlayer.h"

// Plays the short effects and the looping state of the background music, and keeps the two on/off
// settings in the world's store. Awake takes the players from the device, and Start then applies
// the stored settings and loads the effects. A smooth music toggle only raises a flag, which
// FixedUpdate turns into volume steps, while a track change runs as its own routine. Both get
// their volume from FadeStep, and end when it returns the exact target.
float FadeVolume(float from, float to, float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    // Slow at both ends and fastest in the middle: a fade from 1 to 0 at x = 0.25 has s = 0.15625
    // and gives 0.84375.
    const float s = 3 * x * x - 2 * x * x * x;
    return x >= 1 ? to : from + (to - from) * s;
}

void SoundMusicController::Awake() {
    if (instance && instance != this) {
        GetWorld().Destroy(*this);
        return;
    }
    instance = this;
    soundPlayer = AudioDevice::soundPlayer;
    musicSource = AudioDevice::musicSource;
    effectSource = AudioDevice::effectSource;
    KeepOnlyTrack(trackAtStart);
    // The default track 2 may not exist in a shorter list; the source then gets no clip here.
    if (musicSource && trackAtStart >= 0 && trackAtStart < static_cast<int>(musics.size()))
        musicSource->SetClip(musics[trackAtStart]);
}

void SoundMusicController::OnDestroy() {
    // A copy that destroyed itself in Awake also comes through here and must not clear the
    // surviving one.
    if (instance == this) instance = nullptr;
}

void SoundMusicController::Start() {
    const eng::KeyValueStore& store = GetWorld().store;
    if (store.GetInt(keySetSounds, 1) != 0)
        isMuteSounds = false;
    else
        SetMuteSounds();  // effects were on: the toggle turns them off, so no click is heard at start
    if (store.GetInt(keySetMusic, 1) != 0) {
        isMuteMusic = false;
        if (musicSource) musicSource->Play();
    } else {
        // The flag starts false, so this toggle turns the music off, and as the first call it
        // makes no click.
        SetMuteMusic(false);
    }
    if (soundPlayer) {
        soundPlayer->MakePool(kMaxStreams);
        soundClickID = soundPlayer->Load("Button.mp3");
        soundWinID = soundPlayer->Load("win.mp3");
        soundMoveID = soundPlayer->Load("Wood.mp3");
    }
}

void SoundMusicController::PlayEffect(int fileId) {
    if (isMuteSounds || !soundPlayer) return;
    soundPlayer->Play(fileId, 1, -1, 1, 0, 1);
}

void SoundMusicController::PlaySound_Click() { PlayEffect(soundClickID); }
void SoundMusicController::PlaySound_Move() { PlayEffect(soundMoveID); }
void SoundMusicController::PlaySound_Win() { PlayEffect(soundWinID); }

void SoundMusicController::SetMuteSounds() {
    isMuteSounds = !isMuteSounds;
    GetWorld().store.SetInt(keySetSounds, isMuteSounds ? 0 : 1);
    if (!isMuteSounds) {
        // The flag is already flipped here; PlayEffect would drop the click if it were still set.
        PlaySound_Click();
        if (effectSource) effectSource->SetMute(false);
    } else if (effectSource) {
        effectSource->SetMute(true);
    }
}

void SoundMusicController::SetMuteMusic(bool smooth) {
    if (isFirst)
        isFirst = false;
    else
        PlaySound_Click();
    isMuteMusic = !isMuteMusic;
    GetWorld().store.SetInt(keySetMusic, isMuteMusic ? 0 : 1);
    if (!smooth) {
        if (musicSource) {
            musicSource->SetMute(isMuteMusic);
            musicSource->SetVolume(0);
        }
        return;
    }
    // The two flags are always set as opposites, so a new toggle replaces a fade still running the
    // other way.
    isSettingOff = isMuteMusic;
    isSettingOn = !isMuteMusic;
}

bool SoundMusicController::isStatusMuteSound() const { return GetWorld().store.GetInt(keySetSounds, 1) == 0; }
bool SoundMusicController::isStatusMuteMusic() const { return GetWorld().store.GetInt(keySetMusic, 1) == 0; }

void SoundMusicController::PlayMusicBG() {
    if (musicSource) musicSource->Play();
}

void SoundMusicController::StopMusicBG() {
    if (musicSource) musicSource->Pause();
}

float SoundMusicController::FadeStep(double& start, float from, float to) {
    // Fades advance on the fixed steps, so they are timed by the fixed clock.
    const double now = GetTime().fixedTime;
    if (start == 0) start = now;
    // With 0.75 s gone, t is 0.5 and a fade from 0 to 1 stands at 0.5.
    t = static_cast<float>((now - start) / kFadeSeconds);
    return FadeVolume(from, to, t);
}

void SoundMusicController::FixedUpdate() {
    if (!musicSource) {
        isSettingOn = isSettingOff = false;
        return;
    }
    if (isSettingOn) {
        const float volume = FadeStep(startTime, 0, 1);
        musicSource->SetVolume(volume);
        // Unmuting comes after the volume is set, so the source is heard at the fade's level and
        // not at its previous one.
        if (musicSource->IsMuted()) musicSource->SetMute(false);
        if (volume == 1) {
            isSettingOn = false;
            // Back to 0 so that the next fade takes its own start; a stale time would put it past
            // 1.5 s and jump straight to the end.
            startTime = 0;
        }
    }
    if (isSettingOff) {
        const float volume = FadeStep(startTime, 1, 0);
        musicSource->SetVolume(volume);
        if (volume == 0) {
            isSettingOff = false;
            startTime = 0;
        }
    }
}

void SoundMusicController::KeepOnlyTrack(int id) {
    if (!musicSource) return;
    // An id outside the list matches no track, so every one is unloaded.
    for (int k = 0; k < static_cast<int>(musics.size()); ++k) musicSource->SetClipLoaded(musics[k], k == id);
}

void SoundMusicController::ChangeMusic(int id) {
    // Two routines at once would both write the volume, so the earlier change is stopped first.
    StopRoutine(changeMusicRoutine);
    changeMusicRoutine = StartRoutine(RunChangeMusic(id));
}

eng::Routine SoundMusicController::RunChangeMusic(int id) {
    if (!musicSource || id < 0 || id >= static_cast<int>(musics.size())) co_return;
    // A local start time keeps this fade apart from the settings fade's startTime.
    double changeStart = GetTime().fixedTime;
    float volume = 1;
    do {
        co_await eng::FixedStep{};
        volume = FadeStep(changeStart, 1, 0);
        musicSource->SetVolume(volume);
    } while (volume != 0);
    KeepOnlyTrack(id);
    // Timed afresh, since the fade-out has used up its 1.5 s and the old start would bring the new
    // track in at full volume.
    changeStart = GetTime().fixedTime;
    musicSource->SetClip(musics[id]);
    musicSource->Play();
    do {
        co_await eng::FixedStep{};
        volume = FadeStep(changeStart, 0, 1);
        musicSource->SetVolume(volume);
        if (musicSource->IsMuted()) musicSource->SetMute(false);
    } while (volume != 1);
}
