// AudioTest.cpp: the game's sounds reach the mix, and with no sound device the game runs silent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "art/Sounds.h"
#include "art/Wav.h"
#include "desktop/Audio.h"
#include "desktop/GameSounds.h"
#include "desktop/MixerOutputs.h"

#include <SDL_mixer.h>
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// The audio driver is chosen when the sound system starts: set for one Audio's life.
struct AudioDriver {
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST(Audio, APlayedEffectIsInTheMixAndASilentOneIsNot) {
    TempDir dir;
    for (bool play : {false, true}) {
        std::string file = dir.File(play ? "played.raw" : "silent.raw");
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        {
            AudioDriver disk("disk");
            desktop::Audio audio;
            ASSERT_TRUE(audio.IsOpen());
            EXPECT_EQ(desktop::RegisterGameSounds(audio), 3);
            EXPECT_TRUE(audio.Has("Wood.mp3"));
            if (play) {
                EXPECT_GE(audio.Play("Wood.mp3"), 0);
            }
            // The disk driver writes the mix at the pace of real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        }
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_GT(bytes.size(), 1000u) << "the mix was not recorded";
        int loud = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            int16_t sample = int16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8));
            loud += std::abs(sample) > 500;
        }
        if (play) {
            EXPECT_GT(loud, 100);
        } else {
            EXPECT_EQ(loud, 0);
        }
    }
}

TEST(Audio, WithoutASoundDeviceEveryCallAnswersAndNothingPlays) {
    AudioDriver missing("no-such-driver");
    desktop::Audio audio;
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(desktop::RegisterGameSounds(audio), 0);
    EXPECT_EQ(audio.Play("Wood.mp3"), -1);
    audio.SetPaused(true);
    audio.Stop(-1);
}

// After the first frame the device opens and the sounds are made, on a worker or, where there is no thread, in
// the call; either way they are installed between frames, once, and a second opening does nothing.
TEST(Audio, TheSoundsMadeAfterTheFirstFrameAreInstalledOnce) {
    AudioDriver dummy("dummy");
    for (bool onThread : {true, false}) {
        desktop::Audio audio(false);
        EXPECT_FALSE(audio.IsOpen());
        int made = 0;
        audio.OpenInBackground(
            [&made](bool) {
                ++made;
                return std::vector<desktop::Audio::Prepared>{
                    {"Wood.mp3", art::EncodeWav(art::SoundEffect("Wood.mp3"))}};
            },
            onThread);
        if (!onThread) EXPECT_EQ(made, 1) << "the sounds were not made in the call";
        bool finished = false;
        for (int wait = 0; wait < 200 && !finished; ++wait) {
            finished = audio.FinishOpening();
            if (!finished) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(finished) << (onThread ? "on a thread" : "in the call");
        EXPECT_TRUE(audio.IsOpen());
        EXPECT_TRUE(audio.Has("Wood.mp3"));
        EXPECT_FALSE(audio.FinishOpening()) << "installed twice";
        audio.OpenInBackground([&made](bool) { return ++made, std::vector<desktop::Audio::Prepared>{}; }, onThread);
        EXPECT_EQ(made, 1) << "opened a second time";
    }
}

TEST(Audio, BytesThatAreNotASoundAreRefused) {
    AudioDriver dummy("dummy");
    desktop::Audio audio;
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_FALSE(audio.Register("broken", {'R', 'I', 'F', 'F', 1, 2, 3}));
    EXPECT_FALSE(audio.Has("broken"));
    EXPECT_EQ(audio.Play("broken"), -1);
}

// The music source keeps its clip on one channel: loaded once when asked, paused where it is, and not woken by
// the application's resume while the game holds it paused.
TEST(MixerSource, TheMusicIsLoadedOnceAndStaysPausedThroughTheApplicationsPause) {
    AudioDriver dummy("dummy");
    desktop::Audio audio;
    ASSERT_TRUE(audio.IsOpen());
    desktop::MixerSource music(audio);
    int loads = 0;
    music.loadClip = [&](const std::string& clip) {
        ++loads;
        audio.Register(clip, art::EncodeWav(art::SoundEffect("Wood.mp3")));
    };
    music.SetClipLoaded("Music.mp3", true);
    music.SetClip("Music.mp3");
    music.Play();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
    // The mixer stamps a pause with the time of its last mix, and a stamp of 0 reads as no pause: let it mix.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(Mix_Paused(-1), 1);
    audio.SetPaused(true);
    audio.SetPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 1) << "the application's resume woke the music the game had paused";
    music.Play();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_Playing(-1), 1) << "resumed on its channel, not started on a second one";
    EXPECT_EQ(loads, 1);
    music.SetClipLoaded("Music.mp3", false);
    EXPECT_FALSE(audio.Has("Music.mp3"));
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// The sounds are made after the first frame: music the game asked for before then plays once its clip is there,
// and asking again never starts a second channel or wakes music the game paused.
TEST(MixerSource, MusicAskedForBeforeItsClipIsMadePlaysOnceItIs) {
    AudioDriver dummy("dummy");
    desktop::Audio audio;
    ASSERT_TRUE(audio.IsOpen());
    desktop::MixerSource music(audio);
    music.SetClip("Music.mp3");
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
    music.PlayIfWaiting();
    EXPECT_EQ(Mix_Playing(-1), 0) << "played a clip that is not there";
    ASSERT_TRUE(audio.Register("Music.mp3", art::EncodeWav(art::SoundEffect("Wood.mp3"))));
    music.PlayIfWaiting();
    EXPECT_EQ(Mix_Playing(-1), 1);
    music.PlayIfWaiting();
    EXPECT_EQ(Mix_Playing(-1), 1) << "a second call started the clip again";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    music.Pause();
    music.PlayIfWaiting();
    EXPECT_EQ(Mix_Paused(-1), 1) << "the call woke the music the game had paused";
    music.SetClipLoaded("Music.mp3", false);
}

TEST(MixerSource, WithoutASoundDeviceTheOutputsKeepTheirStateAndPlayNothing) {
    AudioDriver missing("no-such-driver");
    desktop::Audio audio;
    ASSERT_FALSE(audio.IsOpen());
    desktop::MixerSource music(audio);
    music.SetClip("Music.mp3");
    music.Play();
    music.SetVolume(2);
    music.SetMute(true);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.Volume(), 1);
    EXPECT_TRUE(music.IsMuted());
    desktop::MixerSoundPlayer effects(audio);
    int id = effects.Load("Wood.mp3");
    EXPECT_EQ(id, 1);
    effects.Play(id, 1, -1, 1, 0, 1);
    effects.Play(99, 1, -1, 1, 0, 1);
}

}  // namespace
}  // namespace desktoptest
