// PromotionDownloadsTest.cpp: the cross-promotion's downloads on a computer, from a web server on 127.0.0.1:
// pictures decoded off the main thread, videos written whole into the media folder once, each download bounded,
// and no address able to write anywhere but that folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <thread>

#include "backends/MediaFolderOnDisk.h"
#include "backends/PictureFile.h"
#include "desktop/DesktopServices.h"
#include "desktop/WebClient.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "scenes/GameApp.h"
#include "services/CrossPromotionCatalog.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/LocalServer.h"

namespace desktoptest {
namespace {

// Saves a one-colour picture through SavePictureFile and reads the file back, so the server serves
// a real PNG instead of hand-written bytes. The string is filled before `in` and `dir` go, so the
// result does not depend on the temporary folder.
std::string PngBytes(int width, int height) {
    TempDir dir;
    eng::Texture picture;
    picture.width = width, picture.height = height;
    // The cast comes first so that the product is computed as size_t; 300 × 60 × 4 gives 72000
    // bytes, every one 180, alpha included.
    picture.pixels = std::make_shared<std::vector<unsigned char>>(std::size_t(width) * height * 4, 180);
    std::string error;
    EXPECT_TRUE(desktop::SavePictureFile(picture, dir.File("p.png"), error)) << error;
    std::ifstream in(dir.File("p.png"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file below a folder, by its path relative to it.
std::set<std::string> FilesBelow(const std::filesystem::path& folder) {
    std::set<std::string> files;
    // The iterator throws when the folder does not exist, so callers need the folder to be there
    // already.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.insert(std::filesystem::relative(entry.path(), folder).string());
    return files;
}

// Joins a headless host, the desktop services and a CrossPromotionCatalog to one web client.
// GoogleTest builds a new fixture for each test, so no downloaded file or request count carries
// over.
struct PromotionDownloads : ::testing::Test {
    RunningHost run{Headless()};
    desktop::WebClient web;  // the program's, as desktop/Main.cpp keeps it
    LocalServer server;
    GameServices platform;
    desktop::DesktopServices* services = nullptr;
    CrossPromotionCatalog* catalog = nullptr;

    // Provide has to run before the catalog's fields are set, since they are copied from the
    // `platform` it is given.
    PromotionDownloads() {
        eng::Node& node = run.World().CreateNode("DesktopServices");
        services = &node.AddComponent<desktop::DesktopServices>();
        // The fixture polls the client nowhere else, so a test that waits for a download has to
        // keep running frames.
        run.host->beforeTick = [this] { web.Poll(); };
        services->Provide(desktop::Settings{}, run.data.File("data"), 1, &web, platform);
        catalog = &run.World().CreateNode("Services").AddComponent<CrossPromotionCatalog>();
        catalog->web = platform.web;
        catalog->pictureDecoder = platform.pictureDecoder;
        catalog->mediaFolder = platform.mediaFolder;
        catalog->ownMediaAddress = platform.ownMediaAddress;
        run.host->Frame();
    }
    // Frames until `done` holds, or a few seconds have passed.
    bool FramesUntil(const std::function<bool()>& done) {
        // `done` is asked before each frame, so a condition that already holds costs none. 600
        // rounds of 5 ms make the limit at least 3 seconds.
        for (int i = 0; i < 600 && !done(); ++i) {
            run.host->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more so that a condition met by the very last frame still counts; `done` must
        // therefore bear being called repeatedly.
        return done();
    }
};

TEST_F(PromotionDownloads, APictureIsDecodedIntoATextureAndDamagedBytesAreNone) {
    server.SetReply("/banner.png", LocalServer::Reply("200 OK", PngBytes(300, 60)));
    // The reply is still a 200 OK but holds no more than the first 120 bytes, so the download
    // succeeds and it is the decoding that has to fail.
    server.SetReply("/damaged.png", LocalServer::Reply("200 OK", PngBytes(300, 60).substr(0, 120)));
    eng::TexturePtr banner;
    EXPECT_NE(catalog->GetImage(server.Url("/banner.png"), [&](eng::TexturePtr p) { banner = p; }), 0);
    ASSERT_TRUE(FramesUntil([&] { return banner != nullptr; }));
    EXPECT_EQ(banner->width, 300);
    EXPECT_EQ(banner->height, 60);

    eng::LogCapture log;
    bool called = false;
    catalog->GetImage(server.Url("/damaged.png"), [&](eng::TexturePtr) { called = true; });
    // No callback comes for damaged bytes, so the log line is the sign that the picture was dealt
    // with. Checking `called` without this wait would prove nothing.
    EXPECT_TRUE(FramesUntil([&] { return log.Contains("the picture of " + server.Url("/damaged.png")); }));
    EXPECT_FALSE(called);
}

TEST_F(PromotionDownloads, AVideoIsWrittenWholeIntoTheMediaFolderOnceAndNamedByItsAddress) {
    const std::string clip(200000, 'v');
    server.SetReply("/clip.mp4", LocalServer::Reply("200 OK", clip));
    std::vector<std::string> paths;
    // Both requests are made before a frame runs, so the second arrives while the first is still
    // unanswered and has to share its download.
    for (int i = 0; i < 2; ++i)
        catalog->GetVideo(server.Url("/clip.mp4"), [&](const std::string& p) { paths.push_back(p); });
    ASSERT_TRUE(FramesUntil([&] { return paths.size() == 2; }));
    // No frame runs between this call and the check below, so the path must be handed over inside
    // GetVideo itself.
    catalog->GetVideo(server.Url("/clip.mp4"), [&](const std::string& p) { paths.push_back(p); });
    ASSERT_EQ(paths.size(), 3u) << "the third is answered from the folder at once";
    EXPECT_EQ(server.Requests(), 1);
    const std::filesystem::path media = std::filesystem::path(run.data.File("data")) / "media";
    EXPECT_EQ(paths[0], (media / CrossPromotionCatalog::VideoFileName(server.Url("/clip.mp4"))).string());
    EXPECT_EQ(std::filesystem::file_size(paths[0]), clip.size());
    // The whole set is compared, so a leftover temporary file beside the clip would fail the test
    // as surely as a second copy.
    EXPECT_EQ(FilesBelow(media), std::set<std::string>{CrossPromotionCatalog::VideoFileName(server.Url("/clip.mp4"))})
        << "no part of a file is left";
}

TEST_F(PromotionDownloads, NoAddressWritesOutsideTheMediaFolder) {
    const std::filesystem::path data = run.data.File("data");
    // The promotion stores pictures of its own below the data folder. Waiting for this one puts it
    // into `before`, so it is not mistaken for something the addresses below wrote.
    ASSERT_TRUE(FramesUntil([&] { return std::filesystem::exists(data / "promotion" / "icon-2.png"); }));
    const std::set<std::string> before = FilesBelow(data);
    // The last part of this address is the name of the player's database, and the 14 bytes of the
    // reply would change that file's size if they landed on it.
    server.SetReply("/slidewood.db", LocalServer::Reply("200 OK", "not a database"));
    const std::string store = (data / "slidewood.db").string();
    const auto storeSize = std::filesystem::file_size(store);
    int answered = 0;
    // Eight addresses: climbing and absolute paths, encoded slashes, the services' own media
    // prefix and a file address. Only the three made by server.Url go to the web server.
    for (const std::string& hostile : {std::string("../../x"), std::string("/etc/passwd"), std::string("a/?q=..%2f"),
                                       server.Url("/slidewood.db"), server.Url("/../../x"), server.Url("/a/?q=..%2f"),
                                       platform.ownMediaAddress + "..%2fslidewood.db", std::string("file://") + store})
        catalog->GetVideo(
            hostile, [&](const std::string&) { ++answered; }, [&] { ++answered; });
    // Both callbacks raise the same count, so the wait ends once all eight are settled, whether by
    // a path or by a refusal.
    ASSERT_TRUE(FramesUntil([&] { return answered == 8; }));
    std::set<std::string> added;
    // The analytics log is left out because the running game may write it during these frames,
    // whatever the addresses do.
    for (const std::string& file : FilesBelow(data))
        if (!before.count(file) && file != "analytics.jsonl") added.insert(file);
    // rfind with position 0 is a test for a prefix: "media/a" gives 0, while "slidewood.db" gives
    // npos and fails.
    for (const std::string& file : added) EXPECT_EQ(file.rfind("media/", 0), 0u) << file;
    EXPECT_LE(added.size(), 3u) << "only the web addresses are downloaded";
    EXPECT_EQ(std::filesystem::file_size(store), storeSize) << "the player's progress is untouched";
}

TEST_F(PromotionDownloads, ARequestIsCutOffPastItsBound) {
    // 5000 bytes against the bound of 1000 passed below, so the body is well past the limit.
    server.SetReply("/long", LocalServer::Reply("200 OK", std::string(5000, 'x')));
    // Empty until the callback runs, which keeps "no answer yet" apart from an answer that reports
    // failure.
    std::optional<WebResponse> answer;
    web.GetBounded(
        server.Url("/long"), [&](const WebResponse& r) { answer = r; }, false, 1000, 5);
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->ok);
    EXPECT_NE(answer->error.find("longer than 1000 bytes"), std::string::npos) << answer->error;
}

}  // namespace
}  // namespace desktoptest
