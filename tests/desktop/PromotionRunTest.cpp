// PromotionRunTest.cpp: the `slidewood` program with the settings bundled with it, headless: the win of a level
// shows the promoted video playing until its close button, and the settings panel shows the promoted banner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "backends/PictureFile.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

int RunProgram(const std::string& arguments) {
    const std::string command = std::string("'") + SLIDEWOOD_PROGRAM + "' " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Script(const char* name) { return std::string(SLIDEWOOD_SOURCE_DIR) + "/tests/desktop/scripts/" + name; }

// A shot's pixels, read once.
struct Shot {
    eng::TexturePtr picture;
    explicit Shot(const std::string& path) {
        std::string error;
        picture = desktop::LoadPictureFile(path, 0, error);
        EXPECT_TRUE(picture) << error;
    }
    eng::Color At(int x, int y) const {
        if (!picture) return {-1, -1, -1, -1};
        const unsigned char* p = &(*picture->pixels)[(std::size_t(y) * picture->width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
};

// How many pixels of a rectangle (every third one) differ between two shots.
int Differing(const Shot& a, const Shot& b, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; y += 3)
        for (int x = x0; x < x1; x += 3) count += !SameColor(a.At(x, y), b.At(x, y));
    return count;
}

TEST(PromotionRun, TheWinShowsThePromotedVideoPlayingUntilItIsClosed) {
    TempDir dir;
    ASSERT_EQ(RunProgram("--headless --seed 1 --data '" + dir.File("data") + "' --script '" +
                         Script("win-promoted-video.txt") + "' --screenshot '" + dir.File("shots/run.png") + "'"),
              0);
    const Shot video(dir.File("shots/run-video.png")), later(dir.File("shots/run-second-later.png")),
        closed(dir.File("shots/run-closed.png"));
    // The picture of the video inside its panel (the middle of a 540 x 960 window).
    const int inside[4] = {50, 322, 490, 568};
    EXPECT_GT(Differing(video, later, inside[0], inside[1], inside[2], inside[3]), 200)
        << "two shots a second apart show different pictures of the clip";
    EXPECT_GT(Differing(video, closed, inside[0], inside[1], inside[2], inside[3]), 1000) << "the panel is gone";
    // The panel's frame around the picture: the same wood in both shots of the playing video.
    EXPECT_TRUE(SameColor(video.At(30, 600), later.At(30, 600)));
}

TEST(PromotionRun, TheSettingsShowThePromotedBanner) {
    TempDir dir;
    const std::string data = "--headless --seed 1 --data '" + dir.File("data") + "' ";
    ASSERT_EQ(RunProgram(data + "--level 1 --frames 2"), 0) << "a returning player";
    ASSERT_EQ(RunProgram(data + "--script '" + Script("settings-banner.txt") + "' --screenshot '" +
                         dir.File("shots/run.png") + "'"),
              0);
    // The banner is a painted picture: along a line through it the colours keep changing, where the plain
    // panel behind it would show a few shades of wood.
    std::set<int> colours;
    const Shot settings(dir.File("shots/run-settings.png"));
    for (int x = 100; x < 440; x += 4) {
        const eng::Color c = settings.At(x, 565);
        colours.insert(int(c.r * 31) << 10 | int(c.g * 31) << 5 | int(c.b * 31));
    }
    EXPECT_GT(colours.size(), 12u);
}

}  // namespace
}  // namespace desktoptest
