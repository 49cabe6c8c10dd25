// AudioTest.cpp: the game's sounds reach the mix, and with no sound device the game runs silent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "desktop/Audio.h"
#include "desktop/GameSounds.h"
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

TEST(Audio, BytesThatAreNotASoundAreRefused) {
    AudioDriver dummy("dummy");
    desktop::Audio audio;
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_FALSE(audio.Register("broken", {'R', 'I', 'F', 'F', 1, 2, 3}));
    EXPECT_FALSE(audio.Has("broken"));
    EXPECT_EQ(audio.Play("broken"), -1);
}

}  // namespace
}  // namespace desktoptest
