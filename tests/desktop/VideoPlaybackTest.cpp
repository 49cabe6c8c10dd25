// VideoPlaybackTest.cpp: video files played through the video module the build puts beside the programs, opened as
// the game opens it: a clip the test writes, downloaded from a web server on 127.0.0.1 into the media folder, plays
// its pictures into the panel's image as time goes; files that are not videos, or are damaged, are reported and
// never crash.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "desktop/Audio.h"
#include "desktop/DesktopServices.h"
#include "desktop/MixerSoundStream.h"
#include "desktop/VideoLibrary.h"
#include "desktop/WebClient.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "scenes/GameApp.h"
#include "services/CrossPromotionCatalog.h"
#include "services/VideoPlayer.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/LocalServer.h"

namespace desktoptest {
namespace {

// A grey that steps up frame by frame, so that each picture tells which frame it is.
void Steps(int frame, int, int width, int height, unsigned char* rgba) {
    for (int i = 0; i < width * height; ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = static_cast<unsigned char>(20 + frame * 8);
        rgba[i * 4 + 3] = 255;
    }
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The clip's picture at `seconds`, once its thread has had the time to decode that far (on real time).
eng::TexturePtr PictureAt(VideoClip& clip, double seconds) {
    eng::TexturePtr picture;
    for (int i = 0; i < 40; ++i) {
        picture = clip.FrameAt(seconds);
        if (!clip.Error().empty()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return picture;
}

// The module beside the test program, opened once, as the game opens it.
desktop::VideoLibrary& Library() {
    static desktop::VideoLibrary library(desktop::VideoLibrary::BesideProgram());
    return library;
}

int Grey(const eng::TexturePtr& picture) { return picture ? (*picture->pixels)[0] : -1; }

TEST(VideoPlayback, AWrittenClipPlaysItsPicturesInTimeAndFromItsStartAgain) {
    const desktop::VideoModule* video = Library().Module();
    ASSERT_TRUE(video) << Library().Error();
    TempDir dir;
    std::string error;
    ASSERT_TRUE(video->writeClip(dir.File("steps.mp4"), 64, 48, 10, 20, 440, Steps, error)) << error;
    auto decoder = video->makeDecoder(nullptr);
    auto clip = decoder->Open(dir.File("steps.mp4"), true);
    const int first = Grey(PictureAt(*clip, 0));
    ASSERT_GE(first, 0) << clip->Error();
    EXPECT_NEAR(first, 20, 6);
    // Frame 10 of 20 at ten a second; then, past the end, the start again.
    std::vector<int> greys;
    for (double seconds : {0.5, 1.05, 1.95, 2.05}) greys.push_back(Grey(PictureAt(*clip, seconds)));
    EXPECT_NEAR(greys[0], 20 + 5 * 8, 6);
    EXPECT_NEAR(greys[1], 20 + 10 * 8, 6);
    EXPECT_NEAR(greys[2], 20 + 19 * 8, 6);
    EXPECT_NEAR(greys[3], 20, 6) << "the clip plays on from its start";
    EXPECT_EQ(clip->Error(), "");
    ASSERT_TRUE(PictureAt(*clip, 2.05));
    EXPECT_EQ(PictureAt(*clip, 2.05)->width, 64);
}

TEST(VideoPlayback, FilesThatAreNotVideosOrAreDamagedAreReported) {
    const desktop::VideoModule* video = Library().Module();
    ASSERT_TRUE(video) << Library().Error();
    TempDir dir;
    std::string error;
    ASSERT_TRUE(video->writeClip(dir.File("good.mp4"), 64, 48, 10, 10, 0, Steps, error)) << error;
    const std::string good = ReadAll(dir.File("good.mp4"));
    std::mt19937 random(7);
    std::string noise(good.size(), '\0');
    for (char& c : noise) c = static_cast<char>(random());
    std::string flipped = good;
    for (std::size_t i = good.size() / 3; i < good.size(); i += 7) flipped[i] = static_cast<char>(~flipped[i]);
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {{"empty.mp4", ""},
                 {"text.mp4", "not a video at all"},
                 {"noise.mp4", noise},
                 {"cut.mp4", good.substr(0, good.size() / 2)},
                 {"head.mp4", good.substr(0, 64)},
                 {"flipped.mp4", flipped}};
    auto decoder = video->makeDecoder(nullptr);
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        std::ofstream(dir.File(file.name), std::ios::binary) << file.bytes;
        auto clip = decoder->Open(dir.File(file.name), true);
        // However far it plays, it answers: a damaged clip either shows what it can or reports why it cannot.
        for (double seconds = 0; seconds < 3 && clip->Error().empty(); seconds += 0.5) PictureAt(*clip, seconds);
        if (std::string(file.name) != "flipped.mp4" && std::string(file.name) != "cut.mp4") {
            EXPECT_NE(clip->Error(), "");
        }
    }
    auto missing = decoder->Open(dir.File("none.mp4"), true);
    PictureAt(*missing, 0);
    EXPECT_NE(missing->Error(), "");
}

TEST(VideoPlayback, AClipsSoundIsInTheMixUnlessItIsMuted) {
    const desktop::VideoModule* video = Library().Module();
    ASSERT_TRUE(video) << Library().Error();
    TempDir dir;
    std::string error;
    ASSERT_TRUE(video->writeClip(dir.File("tone.mp4"), 64, 48, 10, 20, 440, Steps, error)) << error;
    for (bool muted : {true, false}) {
        SCOPED_TRACE(muted ? "muted" : "heard");
        const std::string file = dir.File(muted ? "muted.raw" : "heard.raw");
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        {
            desktop::Audio audio;
            ASSERT_TRUE(audio.IsOpen());
            auto decoder = video->makeDecoder(
                [&audio] { return std::unique_ptr<desktop::SoundStream>(desktop::MixerSoundStream::Open(audio)); });
            auto clip = decoder->Open(dir.File("tone.mp4"), muted);
            // The disk driver writes the mix at the pace of real time.
            for (double seconds = 0; seconds < 0.6; seconds += 0.05) PictureAt(*clip, seconds);
            EXPECT_EQ(clip->Error(), "");
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string bytes = ReadAll(file);
        ASSERT_GT(bytes.size(), 1000u) << "the mix was not recorded";
        int loud = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            loud += std::abs(int16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8))) > 500;
        if (muted) {
            EXPECT_EQ(loud, 0);
        } else {
            EXPECT_GT(loud, 1000) << "the clip's tone is heard";
        }
    }
}

TEST(VideoPlayback, AClipFromAWebServerPlaysIntoThePanelsImage) {
    const desktop::VideoModule* video = Library().Module();
    ASSERT_TRUE(video) << Library().Error();
    TempDir dir;
    std::string error;
    ASSERT_TRUE(video->writeClip(dir.File("clip.mp4"), 64, 48, 10, 30, 440, Steps, error)) << error;
    LocalServer server({{"/clip.mp4", LocalServer::Reply("200 OK", ReadAll(dir.File("clip.mp4")))}});
    RunningHost run(Headless());
    desktop::WebClient web;
    run.host->beforeTick = [&web] { web.Poll(); };
    GameServices platform;
    auto& services = run.World().CreateNode("DesktopServices").AddComponent<desktop::DesktopServices>();
    services.Provide(desktop::Settings{}, run.data.File("data"), 1, &web, platform);
    auto& catalog = run.World().CreateNode("Services").AddComponent<CrossPromotionCatalog>();
    catalog.web = platform.web;
    catalog.mediaFolder = platform.mediaFolder;
    eng::Node& panel = run.World().CreateNode("Video");
    auto& image = panel.AddComponent<eng::UiImage>();
    auto& player = panel.AddComponent<VideoPlayer>();
    player.decoder = platform.videoDecoder;
    player.target = &image;
    run.host->Frame();
    catalog.GetVideo(server.Url("/clip.mp4"), [&](const std::string& path) {
        player.url = path;
        player.Play();
    });
    std::vector<int> greys;
    for (int frame = 0; frame < 600 && greys.size() < 2; ++frame) {
        run.host->Frame();  // a fixed 1/60 s of the player's time a frame
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (player.isPlaying() && image.texture && (greys.empty() || player.Seconds() > 1.0))
            if (greys.empty() || Grey(image.texture) != greys.back()) greys.push_back(Grey(image.texture));
    }
    ASSERT_EQ(greys.size(), 2u) << "the clip did not play";
    EXPECT_GT(greys[1], greys[0]) << "the picture moves on with the clip's time";
    EXPECT_EQ(server.Requests(), 1);
}

}  // namespace
}  // namespace desktoptest
