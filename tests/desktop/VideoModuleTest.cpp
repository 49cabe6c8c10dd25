// VideoModuleTest.cpp: the video module opened only when a clip is wanted: the game's own clips written when they
// are first fetched, and a computer without the module (or with a file that is not one) playing on without video.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "desktop/DesktopServices.h"
#include "desktop/OwnPromoMedia.h"
#include "desktop/VideoLibrary.h"
#include "desktop/WebClient.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "scenes/GameApp.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

namespace fs = std::filesystem;

// The desktop's services on a running host, with the video module at `modulePath` (empty: the build's own).
struct Services {
    RunningHost run{Headless()};
    desktop::WebClient web;
    GameServices platform;
    fs::path own;

    explicit Services(const std::string& modulePath) {
        run.host->beforeTick = [this] { web.Poll(); };
        auto& services = run.World().CreateNode("DesktopServices").AddComponent<desktop::DesktopServices>();
        services.videoModulePath = modulePath;
        services.Provide(desktop::Settings{}, run.data.File("data"), 1, &web, platform);
        own = fs::path(run.data.File("data")) / desktop::DesktopServices::kOwnMediaFolder;
        run.host->Frame();
    }
    bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i) {
            run.host->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    // Fetches a file of the game's own media as the cross-promotion does.
    std::optional<WebResponse> Fetch(const std::string& name) {
        std::optional<WebResponse> answer;
        platform.web->GetBounded(
            platform.ownMediaAddress + name, [&](const WebResponse& r) { answer = r; }, true, 1 << 24, 10);
        FramesUntil([&] { return answer.has_value(); });
        return answer;
    }
};

bool HasClips(const fs::path& folder) {
    std::error_code code;
    for (const auto& entry : fs::directory_iterator(folder, code))
        if (entry.path().extension() == ".mp4") return true;
    return false;
}

TEST(VideoModule, TheGamesOwnClipsAreWrittenWhenFirstFetchedAndPlayThroughTheModule) {
    Services services("");
    ASSERT_NE(services.platform.videoDecoder, nullptr);
    EXPECT_TRUE(services.FramesUntil([&] { return fs::exists(services.own / "icon-2.png"); }))
        << "the pictures are made from the start";
    EXPECT_FALSE(HasClips(services.own)) << "no clip is written before one is wanted";

    // Two fetches of one clip while it is written, one of them cancelled: the other is answered with the file.
    std::optional<WebResponse> first, cancelled;
    auto& web = *services.platform.web;
    const std::string url = services.platform.ownMediaAddress + "clip-2.mp4";
    web.GetBounded(
        url, [&](const WebResponse& r) { first = r; }, true, 1 << 24, 10);
    web.Cancel(web.GetBounded(
        url, [&](const WebResponse& r) { cancelled = r; }, true, 1 << 24, 10));
    ASSERT_TRUE(services.FramesUntil([&] { return first.has_value(); }));
    ASSERT_TRUE(first->ok) << first->error;
    EXPECT_EQ(first->body.size(), fs::file_size(services.own / "clip-2.mp4"));
    EXPECT_FALSE(fs::exists(services.own / "clip-1.mp4")) << "only the clip fetched is written";
    services.FramesUntil([n = 0]() mutable { return ++n > 60; });  // a while for a cancelled answer to show up
    EXPECT_FALSE(cancelled.has_value());

    // The one written is answered from the folder; a file that is not a clip passes through untouched.
    const auto again = services.Fetch("clip-2.mp4");
    ASSERT_TRUE(again && again->ok);
    EXPECT_EQ(again->body, first->body);
    const auto banner = services.Fetch("banner-1.png");
    ASSERT_TRUE(banner && banner->ok) << (banner ? banner->error : "no answer");

    auto clip = services.platform.videoDecoder->Open((services.own / "clip-2.mp4").string(), true);
    eng::TexturePtr picture;
    ASSERT_TRUE(services.FramesUntil([&] {
        picture = clip->FrameAt(0.5);
        return picture || !clip->Error().empty();
    }));
    EXPECT_EQ(clip->Error(), "");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 256);
}

TEST(VideoModule, WithoutAModuleThatOpensTheGamePlaysOnWithoutVideo) {
    TempDir dir;
    std::ofstream(dir.File("not-a-module.so")) << "not a library";
    const struct {
        const char* name;
        std::string path;
        bool isPlayable;  // whether the promotion is told that videos play
        const char* logged;
    } cases[] = {{"missing", dir.File("none/slidewood-video.so"), false, "there is no"},
                 {"not a library", dir.File("not-a-module.so"), true, "not-a-module.so"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        Services services(c.path);
        EXPECT_EQ(services.platform.videoDecoder != nullptr, c.isPlayable);
        if (!c.isPlayable) {
            EXPECT_TRUE(log.Contains("the game plays without video: there is no " + c.path));
            const auto clip = services.Fetch("clip-1.mp4");
            ASSERT_TRUE(clip);
            EXPECT_FALSE(clip->ok) << "no clip is written, and none is there";
            continue;
        }
        // Each clip reports that it cannot play, which hides the promotion's panel; the game says so once.
        for (int i = 0; i < 2; ++i) {
            auto clip = services.platform.videoDecoder->Open(dir.File("any.mp4"), true);
            EXPECT_EQ(clip->FrameAt(1), nullptr);
            EXPECT_NE(clip->Error().find("there is no video"), std::string::npos) << clip->Error();
        }
        const auto said = std::count_if(log.Lines().begin(), log.Lines().end(), [](const eng::LogLine& line) {
            return line.text.find("the game plays without video") != std::string::npos;
        });
        EXPECT_EQ(said, 1);
        const auto clip = services.Fetch("clip-1.mp4");
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->ok);
        EXPECT_TRUE(log.Contains("Promotion media: clip-1.mp4: no video: ")) << "the writing failed, and said why";
        EXPECT_FALSE(fs::exists(services.own / "clip-1.mp4"));
    }
}

}  // namespace
}  // namespace desktoptest
