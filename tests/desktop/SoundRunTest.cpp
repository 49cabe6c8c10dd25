// SoundRunTest.cpp: the `slidewood` program's mix, recorded: a move, a button and the music are heard, and the
// player's "Sounds" and "Music" settings silence them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "backends/SqliteStore.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

struct SoundCase {
    const char* name;
    const char* script;  // on a 540 x 960 window
    const char* start;   // extra options: "--level 1" starts as a returning player, without the tutorial
    int sounds, music;   // the stored settings
    bool heard;          // in the whole mix, or (with a switch) before the switch
    // The settings panel's switch is pressed 4 s of frames before the end (at least as long in the mix, which
    // runs at the pace of real time): the mix's last second must be silent, its fade over.
    bool isSwitched = false;
};

// The tutorial's first press slides tile 1 (cell 3); Refresh is the play screen's first button.
constexpr const char* kMove = "wait game\nwait 1.5\nclick 114 486\nwait 0.6\n";
constexpr const char* kButton = "wait game\nwait 1.5\nclick 82 857\nwait 0.6\n";
constexpr const char* kNothing = "wait game\nwait 2\n";
// From the play screen to the settings (home comes behind the start's first interstitial, closed once it lets),
// where the music is switched off; then its fade of 1.5 s runs out.
constexpr const char* kMusicOff =
    "wait game\nwait 1\nclick ButtonBackHomeInGame\nwait 3.2\nclick AdvertisementClose\nwait 0.5\n"
    "click ButtonSetting\nwait 0.5\nclick ButtonSetMusic\nwait 4\n";

const SoundCase kCases[] = {
    {"MoveHeard", kMove, "", 1, 0, true},
    {"MoveSilencedBySounds", kMove, "", 0, 0, false},
    {"ButtonHeard", kButton, "--level 1", 1, 0, true},
    {"ButtonSilencedBySounds", kButton, "--level 1", 0, 0, false},
    {"MusicHeard", kNothing, "", 0, 1, true},
    {"MusicSilencedByMusic", kNothing, "", 1, 0, false},
    {"MusicSwitchedOffInTheSettings", kMusicOff, "--level 1", 0, 1, true, true},
};

void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.name; }

class SoundRun : public testing::TestWithParam<SoundCase> {};

// Samples of the raw 16-bit stereo mix at 44100 Hz louder than a whisper, from `from` seconds to `to` (the end
// when negative).
int LoudSamples(const std::string& path, int& total, double from = 0, double to = -1) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    total = int(bytes.size() / 2);
    const std::size_t begin = std::size_t(from * 44100) * 4;
    const std::size_t end = to < 0 ? bytes.size() : std::min(bytes.size(), std::size_t(to * 44100) * 4);
    int loud = 0;
    for (std::size_t i = begin; i + 1 < end; i += 2)
        loud += std::abs(int16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8))) > 500;
    return loud;
}

TEST_P(SoundRun, TheMixHoldsWhatThePlayerAllowed) {
    const SoundCase& c = GetParam();
    TempDir dir;
    {
        std::string error;
        std::filesystem::create_directories(dir.File("data"));
        auto store = SqliteStore::Open(dir.File("data/slidewood.db"), error);
        ASSERT_TRUE(store) << error;
        store->SetInt("Sounds", c.sounds);
        store->SetInt("Music", c.music);
    }
    std::ofstream(dir.File("script.txt")) << c.script;
    std::string command = std::string("'") + SLIDEWOOD_PROGRAM + "' --headless --seed 1 " + c.start + " --data '" +
                          dir.File("data") + "' --script '" + dir.File("script.txt") + "' --record-audio '" +
                          dir.File("mix.raw") + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int total = 0;
    int loud = LoudSamples(dir.File("mix.raw"), total);
    ASSERT_GT(total, 44100) << "less than half a second of the mix was recorded";
    if (c.isSwitched) {
        const double seconds = total / 2 / 44100.0;
        ASSERT_GT(seconds, 5) << "the mix ends before the switch's fade";
        loud = LoudSamples(dir.File("mix.raw"), total, 0, seconds - 4.2);
        EXPECT_EQ(LoudSamples(dir.File("mix.raw"), total, seconds - 1), 0) << "the music plays on after its switch";
    }
    if (c.heard) {
        EXPECT_GT(loud, 500);
    } else {
        EXPECT_EQ(loud, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, SoundRun, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SoundCase>& info) { return info.param.name; });

}  // namespace
}  // namespace desktoptest
