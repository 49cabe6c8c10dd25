// SoundMusicTest.cpp: the effects and their setting, the music setting with its smooth-step fades, and the
// track change, on recording audio outputs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "platform/AudioDevice.h"
#include "platform/AudioSource.h"
#include "platform/SoundPlayer.h"
#include "sound_clock/SoundMusicController.h"

namespace {

// Runs the controller in a small world whose audio goes to recorders, then reads back what it
// played, stored and left on the music source. SetUp points the AudioDevice statics at the
// recorders, and TearDown destroys the world before clearing them, so the controller never
// outlives its outputs. Start builds the world on the fixture's store, so settings a test wants
// found at start-up must be stored first. Time moves only through Frames and VolumeAfter, in steps
// of a sixtieth of a second.
struct SoundFixture : ::testing::Test {
    eng::MemoryStore store;
    RecordingSoundPlayer sounds;
    RecordingAudioSource music;
    RecordingAudioSource effects;
    std::unique_ptr<eng::World> world;
    SoundMusicController* controller = nullptr;

    void SetUp() override {
        AudioDevice::soundPlayer = &sounds;
        AudioDevice::musicSource = &music;
        AudioDevice::effectSource = &effects;
    }
    void TearDown() override {
        world.reset();
        AudioDevice::soundPlayer = nullptr;
        AudioDevice::musicSource = nullptr;
        AudioDevice::effectSource = nullptr;
    }
    void Start() {
        world = std::make_unique<eng::World>(store);
        // The batch stays open until Start returns, so the track list is filled before it closes.
        eng::World::Batch batch(*world);
        controller = &world->CreateNode("Sound").AddComponent<SoundMusicController>();
        controller->musics = {"a.mp3", "b.mp3", "c.mp3"};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick(1.0 / 60);
    }
    // Runs frames until the game time has passed `seconds` more, and answers the music's volume then.
    float VolumeAfter(double seconds) {
        // Whole frames run, so the stop may overshoot by part of one: 0.375 s is 22.5 frames and
        // takes 23. The 1e-9 absorbs rounding in the summed time, which could otherwise cost an
        // extra frame.
        const double until = world->time.time + seconds;
        while (world->time.time < until - 1e-9) Frames(1);
        return music.volume;
    }
};

}  // namespace

TEST(FadeVolume, IsASmoothStepFromItsStartToExactlyItsEnd) {
    struct Case {
        float from, to, x, volume;
    };
    // The curve is x * x * (3 - 2x): 0.25 gives 0.0625 * 2.5 = 0.15625, and a fade from 1 to 0
    // mirrors it to 0.84375. Outside 0 to 1 the volume holds at the nearer end.
    const std::vector<Case> cases = {
        {0, 1, 0, 0},  {0, 1, 0.25f, 0.15625f}, {0, 1, 0.5f, 0.5f}, {0, 1, 0.75f, 0.84375f},
        {0, 1, 1, 1},  {1, 0, 0.25f, 0.84375f}, {1, 0, 1, 0},       {1, 0, 2.5f, 0},
        {0, 1, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FadeVolume(c.from, c.to, c.x), c.volume) << c.from << " to " << c.to << " at " << c.x;
    // Compared with EXPECT_EQ, not the tolerant float check, because from + (to - from) can round
    // to a neighbour of 0.7.
    EXPECT_EQ(FadeVolume(0.3f, 0.7f, 1), 0.7f) << "a fade knows it is over by reaching its end exactly";
}

TEST_F(SoundFixture, StartUpFollowsTheStoredSettingsWhereOnlyZeroIsOff) {
    struct Case {
        const char* what;
        int sounds, music;  // -1: absent
        bool isMuteSounds, isMuteMusic, isPlaying;
    };
    const std::vector<Case> cases = {
        {"nothing stored", -1, -1, false, false, true},
        {"effects off", 0, -1, true, false, true},
        {"music off", -1, 0, false, true, false},
        {"any other number is on", 7, 2, false, false, true},
    };
    for (const Case& c : cases) {
        // The store and recorders are shared by all rounds, so a 0 stored for one case would leak
        // into the next. Assigning fresh values keeps the recorders' addresses, which AudioDevice
        // still holds.
        store.DeleteAll();
        sounds = {};
        music = {};
        effects = {};
        if (c.sounds >= 0) store.SetInt("Sounds", c.sounds);
        if (c.music >= 0) store.SetInt("Music", c.music);
        Start();
        Frames(1);
        EXPECT_EQ(controller->isMuteSounds, c.isMuteSounds) << c.what;
        EXPECT_EQ(controller->isMuteMusic, c.isMuteMusic) << c.what;
        EXPECT_EQ(music.isPlaying, c.isPlaying) << c.what;
        EXPECT_EQ(effects.isMuted, c.isMuteSounds) << c.what;
        EXPECT_TRUE(sounds.plays.empty()) << c.what << ": no click is heard during start-up";
        if (c.sounds == 0) {
            // The fallback of -1 tells a missing key from a stored 0.
            EXPECT_EQ(store.GetInt("Sounds", -1), 0) << c.what;
        }
        if (c.music == 0) {
            EXPECT_TRUE(music.isMuted) << c.what;
            EXPECT_EQ(music.volume, 0) << c.what;
            EXPECT_EQ(store.GetInt("Music", -1), 0) << c.what;
        }
        EXPECT_EQ(sounds.maxStreams, 16) << c.what;
        EXPECT_EQ(sounds.loaded, (std::vector<std::string>{"Button.mp3", "win.mp3", "Wood.mp3"})) << c.what;
        // Ends this round's controller before the next round clears the store and recorders under
        // it.
        world.reset();
    }
}

TEST_F(SoundFixture, EachEffectPlaysItsFileEveryTimeUnlessMuted) {
    Start();
    Frames(1);
    controller->PlaySound_Click();
    controller->PlaySound_Move();
    controller->PlaySound_Move();
    controller->PlaySound_Win();
    // The whole history is compared in order, so the repeated move must appear twice.
    EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Button.mp3", "Wood.mp3", "Wood.mp3", "win.mp3"}));
    const RecordingSoundPlayer::PlayCall& call = sounds.plays.front();
    EXPECT_EQ(call.leftVolume, 1);
    EXPECT_EQ(call.rightVolume, -1);
    EXPECT_EQ(call.priority, 1);
    EXPECT_EQ(call.loop, 0);
    EXPECT_EQ(call.rate, 1);
}

TEST_F(SoundFixture, TurningTheEffectsOnPlaysOneClickAndOffPlaysNone) {
    Start();
    Frames(1);
    controller->SetMuteSounds();
    EXPECT_TRUE(sounds.plays.empty());
    EXPECT_TRUE(effects.isMuted);
    EXPECT_EQ(store.GetInt("Sounds", -1), 0);
    EXPECT_TRUE(controller->isStatusMuteSound());
    controller->PlaySound_Click();
    EXPECT_TRUE(sounds.plays.empty());
    controller->SetMuteSounds();
    // The single entry covers the whole test: the toggle to off and the muted click added nothing,
    // and only the toggle back on did.
    EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Button.mp3"}));
    EXPECT_FALSE(effects.isMuted);
    EXPECT_EQ(store.GetInt("Sounds", -1), 1);
}

TEST_F(SoundFixture, ASmoothMusicToggleGlidesOverOneAndAHalfSecondsAndKeepsTheTrackRunning) {
    Start();
    Frames(1);
    controller->SetMuteMusic(true);
    EXPECT_TRUE(sounds.plays.empty()) << "the first toggle plays no click";
    // The setting is written by the call itself, before any frame of the fade has run.
    EXPECT_EQ(store.GetInt("Music", -1), 0);
    // The fade is timed from its first fixed step; each sample lies within a fixed step of the curve.
    Frames(1);
    const double start = controller->startTime;
    // A quarter, half and three quarters of the 1.5 s fade, where the volume is about 0.84, 0.5
    // and 0.16.
    for (double at : {0.375, 0.75, 1.125}) {
        // The wait is measured from the fade's start, so one sample's overshoot doesn't add to the
        // next.
        const float volume = VolumeAfter(start + at - world->time.time);
        // The expected value uses the fixed time, since the volume changes in fixed steps and can
        // lag behind the frame time.
        const float x = static_cast<float>((world->time.fixedTime - start) / 1.5);
        EXPECT_NEAR(volume, FadeVolume(1, 0, x), 1e-5) << "at " << at << " s";
    }
    // At least 1.125 + 0.5 = 1.625 s have passed, beyond the 1.5 s fade.
    EXPECT_EQ(VolumeAfter(0.5), 0);
    EXPECT_FALSE(controller->isSettingOff);
    EXPECT_EQ(controller->startTime, 0);
    // A smooth switch-off leaves the source playing unmuted at volume 0, unlike the at-once one,
    // which mutes it.
    EXPECT_TRUE(music.isPlaying);
    EXPECT_FALSE(music.isMuted);

    controller->SetMuteMusic(true);
    EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Button.mp3"}));
    EXPECT_EQ(store.GetInt("Music", -1), 1);
    // At 0.3 s x is 0.2 and the volume about 0.104; the curve reaches 0.2 only near 0.43 s, which
    // leaves room for step timing.
    const float early = VolumeAfter(0.3);
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 0.2f);
    EXPECT_EQ(VolumeAfter(1.5), 1);
    EXPECT_FALSE(controller->isSettingOn);
}

TEST_F(SoundFixture, AnAtOnceMusicToggleMutesWithVolumeZero) {
    Start();
    Frames(1);
    controller->SetMuteMusic(false);
    // No frame runs between the call and these checks, so the mute must not wait for a fade.
    EXPECT_TRUE(music.isMuted);
    EXPECT_EQ(music.volume, 0);
    controller->SetMuteMusic(false);
    EXPECT_FALSE(music.isMuted);
    EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Button.mp3"}));
}

TEST_F(SoundFixture, KeepsOnlyItsStartingTrackAndAChangeFadesOutThenInOnTheNewOne) {
    Start();
    Frames(1);
    EXPECT_EQ(music.loadedClips, (std::set<std::string>{"c.mp3"}));
    EXPECT_EQ(music.clip, "c.mp3");
    controller->ChangeMusic(0);
    // Halfway through the fade-out the volume falls by about 1 per second, so 0.05 allows roughly
    // three frames.
    EXPECT_NEAR(VolumeAfter(0.75), 0.5f, 0.05f);
    EXPECT_EQ(music.clip, "c.mp3") << "the old track plays until it is silent";
    // This reaches about 1.55 s, just past the fade-out, when the clip has been swapped and the
    // old one unloaded.
    VolumeAfter(0.8);
    EXPECT_EQ(music.clip, "a.mp3");
    EXPECT_EQ(music.loadedClips, (std::set<std::string>{"a.mp3"}));
    // About 3.15 s in total, past both 1.5 s fades.
    EXPECT_EQ(VolumeAfter(1.6), 1);
    EXPECT_FALSE(controller->changeMusicRoutine.IsRunning());
}

TEST_F(SoundFixture, ALaterControllerDestroysItself) {
    Start();
    Frames(1);
    SoundMusicController* first = controller;
    SoundMusicController& second = world->CreateNode("Second").AddComponent<SoundMusicController>();
    EXPECT_EQ(SoundMusicController::instance, first);
    // No frame has run since the component was added, so it gave way during the adding itself.
    EXPECT_TRUE(second.IsDestroyed());
}
